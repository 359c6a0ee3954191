#pragma once

#include <string>

/// A new training id: 128 random bits from the system as 32 lower-case hex digits, unique
/// across hosts and machines, so the store and the outbox can tell one training from
/// another however many hosts hand trainings in.
std::string NewTrainingId();
