// Reading a character library of nearly the largest size accepted (16 MB):
// the time against reading the same file into memory alone, and the peak
// memory held while reading, as a multiple of the file's size (counter
// peak_per_file_byte; the bound is about 3).
//   GbkCrLf    one common character a line, GBK, "\r\n" (the shipped form)
//   Utf8Lf     the same characters, UTF-8, "\n"
//   Utf16LE    the same characters, UTF-16 with byte-order mark, "\r\n"
//   OneLetter  "a\n" lines: the most entries a file of that size can hold
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unicode/ustring.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>

#include "NameSamples.h"
#include "generation/CharacterLibrary.h"
#include "platform/System.h"

namespace {

// Bytes held by the program's allocations right now, and the most since the
// last reset.
std::atomic<std::size_t> heldBytes{0}, peakBytes{0};

void ResetPeak() { peakBytes = heldBytes.load(); }

}  // namespace

void* operator new(std::size_t size) {
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (memory == nullptr) throw std::bad_alloc();
    const std::size_t held = heldBytes += malloc_usable_size(memory);
    std::size_t peak = peakBytes.load();
    while (held > peak && !peakBytes.compare_exchange_weak(peak, held)) {
    }
    return memory;
}

void operator delete(void* memory) noexcept {
    if (memory == nullptr) return;
    heldBytes -= malloc_usable_size(memory);
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept { operator delete(memory); }

namespace {

enum Library { GbkCrLf, Utf8Lf, Utf16LE, OneLetter };

std::string Utf16LEOf(const std::string& utf8) {
    std::u16string units(utf8.size(), u'\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8(units.data(), static_cast<int32_t>(units.size()), &length, utf8.data(),
                  static_cast<int32_t>(utf8.size()), &status);
    std::string bytes;
    for (int32_t i = 0; i < length; ++i) {
        bytes += static_cast<char>(units[static_cast<std::size_t>(i)] & 0xFF);
        bytes += static_cast<char>(units[static_cast<std::size_t>(i)] >> 8);
    }
    return bytes;
}

// One character and its line break as the kind's file holds them.
std::string LineOf(Library kind, const std::string& character) {
    switch (kind) {
        case GbkCrLf: return velorin::text::Utf8ToGbk(character + "\r\n").text;
        case Utf8Lf: return character + "\n";
        case Utf16LE: return Utf16LEOf(character + "\r\n");
        case OneLetter: return "a\n";
    }
    return {};
}

// Library files of just under the limit, written on first use and removed
// when the benchmark ends.
class LibraryFiles {
public:
    ~LibraryFiles() {
        for (const std::string& path : paths_) {
            if (!path.empty()) std::filesystem::remove(path);
        }
    }

    const std::string& Path(Library kind) {
        std::string& path = paths_[kind];
        if (!path.empty()) return path;
        path = (std::filesystem::temp_directory_path() /
                ("velorin-library-bench-" + std::to_string(getpid()) + "-" + std::to_string(kind)))
                   .string();
        const std::vector<std::string> characters = velorin::CommonCharacters(1);
        std::string content = kind == Utf16LE ? "\xFF\xFE" : "";
        for (std::size_t i = 0;; ++i) {
            const std::string line = LineOf(kind, characters[i % characters.size()]);
            if (content.size() + line.size() > velorin::kLargestLibraryFile) break;
            content += line;
        }
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

private:
    std::string paths_[4];
};

const std::string& LibraryFile(Library kind) {
    static LibraryFiles files;
    return files.Path(kind);
}

void BM_ReadWholeFile(benchmark::State& state) {
    const std::string& path = LibraryFile(static_cast<Library>(state.range(0)));
    for (auto _ : state) {
        std::string content;
        benchmark::DoNotOptimize(velorin::ReadWholeFile(path, content, velorin::kLargestLibraryFile));
    }
}

void BM_ReadLibraryFile(benchmark::State& state) {
    const std::string& path = LibraryFile(static_cast<Library>(state.range(0)));
    const double fileBytes = static_cast<double>(std::filesystem::file_size(path));
    std::size_t peak = 0;
    for (auto _ : state) {
        const std::size_t before = heldBytes;
        ResetPeak();
        const velorin::LibraryFile file = velorin::ReadLibraryFile(path);
        peak = std::max(peak, peakBytes - before);
        benchmark::DoNotOptimize(file.library.size());
    }
    state.counters["peak_per_file_byte"] = static_cast<double>(peak) / fileBytes;
}

}  // namespace

BENCHMARK(BM_ReadWholeFile)->ArgName("library")->DenseRange(GbkCrLf, OneLetter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadLibraryFile)->ArgName("library")->DenseRange(GbkCrLf, OneLetter)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
