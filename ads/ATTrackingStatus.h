#pragma once

// The answer of the operating system's tracking prompt.
enum class ATTrackingStatus { Authorized = 0, Denied = 1, NotDetermined = 2, Restricted = 3, UnsupportedVersion = 4 };
