#pragma once

#include <QByteArray>
#include <QStringList>

#include <cstddef>
#include <cstdint>

// The fuzzer's bytes as a QByteArray, and as box texts split at NUL bytes.
QByteArray FuzzBytes(const std::uint8_t* data, std::size_t size);
QStringList FuzzTexts(const std::uint8_t* data, std::size_t size, int count);

// Makes the Qt Core application object once, with the test locale.
void EnsureCoreApplication();
