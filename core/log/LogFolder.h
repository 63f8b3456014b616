#pragma once

#include <string>

// Where the game keeps its log files: the host's state folder for logs.
std::string DefaultLogFolder();
