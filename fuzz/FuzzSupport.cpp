/*
 * Turns the fuzzer's raw bytes into a Qt byte array or into a fixed number of Latin-1 texts. It
 * also makes the single Qt Core application object the fuzz targets use, with English (United
 * States) as the default locale.
 */
#include "FuzzSupport.h"

#include <QCoreApplication>
#include <QLocale>

#include <memory>

QByteArray FuzzBytes(const std::uint8_t* data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// Always returns exactly count texts. Missing pieces become empty strings and extra pieces are
// dropped; for example, "a\0b" with a count of 3 gives "a", "b" and "".
QStringList FuzzTexts(const std::uint8_t* data, std::size_t size, int count) {
    QStringList texts;
    const QList<QByteArray> parts = FuzzBytes(data, size).split('\0');
    for (int i = 0; i < count; ++i) {
        texts.append(i < parts.size() ? QString::fromLatin1(parts[i]) : QString());
    }
    return texts;
}

void EnsureCoreApplication() {
    // Kept static because QCoreApplication holds on to argc and argv for its whole life.
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static const std::unique_ptr<QCoreApplication> app = [] {
        auto created = std::make_unique<QCoreApplication>(argc, argv);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        return created;
    }();
}
