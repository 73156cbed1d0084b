#include "printing/ui/SystemPrinterDestination.h"

#include "app/Failure.h"

std::unique_ptr<PageDevice> SystemPrinterDestination::Open(const PrinterSetup&) {
    throw Failure(FailureNumber::DeviceUnavailable, QStringLiteral("Device unavailable"));
}
