#pragma once

#include "printing/PrintDestination.h"

// The system printer (through Qt's print support and CUPS), or the printer
// that the printer dialog chose.
class SystemPrinterDestination : public PrintDestination {
public:
    std::unique_ptr<PageDevice> Open(const PrinterSetup& setup) override;
};
