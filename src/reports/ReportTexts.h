#pragma once

#include <QString>

// The product's subtitle, 28 characters: it ends the income statement's
// dividends row and the banner line of the financial data.
inline const QString kProductSubtitle = QStringLiteral("Business Simulation, 4th Ed.");
