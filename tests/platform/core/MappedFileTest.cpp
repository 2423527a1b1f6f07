/*
 * Writes small files into the test folder, maps them and compares the mapped bytes with what was
 * written. What cannot be mapped has to give an empty object instead of an exception, and moving
 * has to leave the source empty and the bytes with the new holder.
 */
#include "platform/core/MappedFile.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Engine::MappedFile;

std::filesystem::path WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const auto file = std::filesystem::path(testing::TempDir()) / name;
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // The stream is closed on return, which flushes it, so the caller maps a complete file.
    return file;
}

std::vector<std::uint8_t> Contents(const MappedFile& mapped) {
    // The two calls must give views of the same memory, or the iterators would not form one range.
    return {mapped.Bytes().begin(), mapped.Bytes().end()};
}

TEST(MappedFiles, GiveTheWholeFile) {
    // 12,305 bytes: three 4096-byte blocks and 17 bytes of a fourth, so a length rounded to whole
    // blocks would be noticed.
    std::vector<std::uint8_t> bytes(3 * 4096 + 17);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    const MappedFile mapped(WriteFile("mapped-file-test.bin", bytes));
    EXPECT_FALSE(mapped.Empty());
    EXPECT_EQ(Contents(mapped), bytes);
}

TEST(MappedFiles, WhatCannotBeMappedIsEmpty) {
    // The zero-byte file matters because mmap refuses a length of zero.
    const struct {
        const char* name;
        std::filesystem::path file;
    } cases[] = {
        {"missing", "/nonexistent-folder/font.ttf"},
        {"no bytes", WriteFile("mapped-file-empty.bin", {})},
        {"a folder", testing::TempDir()},
    };
    for (const auto& [name, file] : cases) {
        const MappedFile mapped(file);
        EXPECT_TRUE(mapped.Empty()) << name;
        EXPECT_TRUE(mapped.Bytes().empty()) << name;
    }
}

TEST(MappedFiles, MovingHandsTheMappingOver) {
    const std::vector<std::uint8_t> bytes = {1, 2, 3, 4};
    MappedFile first(WriteFile("mapped-file-move.bin", bytes));
    MappedFile second(std::move(first));
    EXPECT_TRUE(first.Empty()); // NOLINT(bugprone-use-after-move): moved-from is empty by contract
    EXPECT_EQ(Contents(second), bytes);
    MappedFile third;
    third = std::move(second);
    EXPECT_TRUE(second.Empty()); // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(Contents(third), bytes);
    // Covers assignment over an object that still holds a mapping; the earlier one went into an
    // empty object.
    third = MappedFile();
    EXPECT_TRUE(third.Empty());
}

} // namespace
