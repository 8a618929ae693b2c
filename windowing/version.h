/*
 * Gives the library's version as compile-time numbers: 1.54, revision 2.
 */
#pragma once

namespace windowing {

constexpr int libraryVersionMajor() { return 1; }
constexpr int libraryVersionMinor() { return 54; }
constexpr int libraryRevision() { return 2; }

}  // namespace windowing
