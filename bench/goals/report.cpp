/*
 * Prints aligned lines of figures and goals, and remembers for the whole process whether a goal
 * was missed. Each line is flushed at once, so output keeps its order when sections run as
 * processes of their own.
 */
#include "goals/report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace bench {
namespace {

bool allMet = true;

void printLine(const std::string& what, double value, const char* unit, const std::string& verdict) {
    std::printf("%-58s %8.2f %-4s%s\n", what.c_str(), value, unit, verdict.c_str());
    std::fflush(stdout);
}

}  // namespace

void printHeading(const std::string& section) {
    double load = 0;
    getloadavg(&load, 1);
    std::printf("\n== %s (load %.1f)\n", section.c_str(), load);
    std::fflush(stdout);
}

void printFigure(const std::string& what, double value, const char* unit) {
    printLine(what, value, unit, "");
}

void printGoal(const std::string& what, double value, double limit, const char* unit) {
    // One miss stays for good. A value equal to the limit misses, and so does NaN.
    allMet &= value < limit;
    char verdict[64];
    std::snprintf(verdict, sizeof verdict, " under %-5g %s", limit, value < limit ? "met" : "NOT MET");
    printLine(what, value, unit, verdict);
}

bool allGoalsMet() {
    return allMet;
}

double percentile(std::vector<double> values, double share) {
    // The rank is rounded up, then made an index: 0.95 of 31 values is 29.45, so the 30th
    // smallest. The values must not be empty, nor the share 0.
    const auto place =
        values.begin() + std::lround(std::ceil(share * static_cast<double>(values.size()))) - 1;
    std::ranges::nth_element(values, place);
    return *place;
}

}  // namespace bench
