#pragma once

// The decision rules' ranges hold both their ends.
inline bool InRange(double value, double low, double high) {
    return value >= low && value <= high;
}
