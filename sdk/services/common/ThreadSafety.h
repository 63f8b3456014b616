#pragma once

// The services' locked state uses the engine's annotated mutex, so clang's thread-safety analysis
// checks it as it checks the engine's.

#include "engine/tasks/ThreadSafety.h"

namespace Qavix::Qdk::Services::Common {

using AnnotatedMutex = Engine::Tasks::Mutex;
using AnnotatedLock = Engine::Tasks::MutexLock<Engine::Tasks::Mutex>;

}  // namespace Qavix::Qdk::Services::Common
