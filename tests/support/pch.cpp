// The unit that builds the test programs' precompiled header (see
// tests/CMakeLists.txt); it has no code of its own.
