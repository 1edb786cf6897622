# 32-bit Windows with the posix-thread mingw-w64 compilers.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(TOPFLAND_MINGW_TRIPLE i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/MingwToolchain.cmake)
# SSE2, as every processor that runs the program has (the picture decoder's SSE2 forms, and
# floating point in SSE registers as on 64-bit Windows). Windows keeps the stack of a 32-bit
# program only 4-byte aligned, so functions that spill SSE registers align their own.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse -mstackrealign")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse -mstackrealign")
