#pragma once

// Why the daily challenge cannot open now.
enum class AvailabilityError { None = 0, Offline = 1, DataNotAvailable = 2 };
