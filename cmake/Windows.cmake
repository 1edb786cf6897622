# The Windows build (mingw-w64): the core again, the Win32 shell, the companion DLLs and
# the GUI tests.
message(FATAL_ERROR "The Windows build is not set up yet.")
