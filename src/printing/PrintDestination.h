#pragma once

#include <memory>

#include "app/Dialogs.h"
#include "printing/PageDevice.h"

// Where a printout goes once its dialogs are answered: the system printer,
// a PDF file or a text file. Opening raises a Failure when the destination
// cannot take a document (no printer, a file that cannot be created).
class PrintDestination {
public:
    virtual ~PrintDestination() = default;

    virtual std::unique_ptr<PageDevice> Open(const PrinterSetup& setup) = 0;
};
