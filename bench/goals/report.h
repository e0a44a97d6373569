#pragma once

#include <string>
#include <vector>

namespace bench {

/// With the machine's load, without which a time says little.
void printHeading(const std::string& section);
void printFigure(const std::string& what, double value, const char* unit);
/// A figure that has to stay under a limit.
void printGoal(const std::string& what, double value, double limit, const char* unit);
bool allGoalsMet();

/// The least of the values that this share of them does not exceed.
double percentile(std::vector<double> values, double share);

}  // namespace bench
