#pragma once

#include <memory>

#include "base/Dialogs.h"
#include "printing/PageDevice.h"

// Where a printout goes once its dialogs are answered: the system printer,
// a PDF file or a text file. Opening raises a Failure when the destination
// cannot take a document (no printer, a file that cannot be created).
//
// The device that Open returns takes one document. Destroyed before that
// document has ended (a printout stopped by a failure), it discards it: no job
// reaches the printer and the destination's file is left as it was.
class PrintDestination {
public:
    virtual ~PrintDestination() = default;

    virtual std::unique_ptr<PageDevice> Open(const PrinterSetup& setup) = 0;
};
