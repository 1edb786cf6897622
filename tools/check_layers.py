#!/usr/bin/env python3
"""Checks that the includes of src/ run one way: shell -> core -> seam.

A file may include files of its own layer and of the layers below it:

    shell/   core/  seam/   (and resource.h, dll/ headers)
    core/    core/  seam/
    seam/    seam/
    posix/   posix/ seam/
    cli/     cli/   core/  seam/  posix/
    rezkonv/ rezkonv/ core/ seam/ posix/ shell/ (the converter program: the core's
                                                 conversion on the file seam of either side)
    send/    send/  core/  seam/  (topfland-send, a Win32 console program)
    dll/     dll/   core/  seam/  (sprech.dll's umlaut converter is the core's)

System headers (<...>) are held to a list where a layer must build everywhere: the core and
the seam take the C++ standard library and LZO only, the core also zlib (the records'
checksums), gumbo and nlohmann/json (the web import's parsers), and SSE2 intrinsics, which every x86 compiler has; the converter program the standard library only (its platform comes from
the shell's or the POSIX side's files), topfland-send the standard library and <windows.h>.
The shell, the DLLs and the POSIX seam are the system's own sides and include what they need.

No file outside the shell includes <windows.h>, no two folders include each other in a
cycle (core/db -> core/exchange -> core/db), and no file reaches the shell through a global
Shell::current(): windows and dialogs get it through their creation parameter.

Prints every violation and exits with 1 when there is one.
"""
import os
import re
import sys

ALLOWED = {
    "seam": {"seam"},
    "core": {"core", "seam"},
    "posix": {"posix", "seam"},
    "cli": {"cli", "core", "seam", "posix"},
    "rezkonv": {"rezkonv", "core", "seam", "posix", "shell"},
    "send": {"send", "core", "seam"},
    "shell": {"shell", "core", "seam", "dll", "resource.h"},
    "dll": {"dll", "core", "seam"},
}
WINDOWS_HEADER_LAYERS = {"shell", "dll", "send"}

# The headers of the C++20 standard library (the C library in its <cxxx> form).
STANDARD_HEADERS = set("""
    algorithm any array atomic barrier bit bitset charconv chrono codecvt compare complex
    concepts condition_variable coroutine deque exception execution expected filesystem
    format forward_list fstream functional future initializer_list iomanip ios iosfwd
    iostream istream iterator latch limits list locale map memory memory_resource mutex new
    numbers numeric optional ostream queue random ranges ratio regex scoped_allocator
    semaphore set shared_mutex source_location span sstream stack stdexcept stop_token
    streambuf string string_view syncstream system_error thread tuple type_traits typeindex
    typeinfo unordered_map unordered_set utility valarray variant vector version
    cassert cctype cerrno cfenv cfloat cinttypes climits clocale cmath csetjmp csignal
    cstdarg cstddef cstdint cstdio cstdlib cstring ctime cuchar cwchar cwctype
""".split())
LZO_HEADERS = {"lzo/lzo1x.h", "lzo/lzoconf.h"}
# zlib's CRC-32 checks the records.
ZLIB_HEADERS = {"zlib.h"}
# The web import's HTML5 and JSON parsers.
WEB_HEADERS = {"gumbo.h", "nlohmann/json.hpp"}
SSE2_HEADERS = {"emmintrin.h"}
SYSTEM_HEADERS = {
    "core": STANDARD_HEADERS | LZO_HEADERS | ZLIB_HEADERS | WEB_HEADERS | SSE2_HEADERS,
    "seam": STANDARD_HEADERS | LZO_HEADERS,
    "rezkonv": STANDARD_HEADERS,
    "send": STANDARD_HEADERS | {"windows.h"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)
GLOBAL_SHELL = re.compile(r"\bShell::current\s*\(")


def folder_of(path):
    """core/db/x.h -> core/db, shell/app/y.cpp -> shell/app, seam/z.h -> seam."""
    parts = path.split("/")
    if parts[0] in ("core", "shell", "dll") and len(parts) > 2:
        return "/".join(parts[:2])
    return parts[0]


def find_cycle(edges):
    """Returns one cycle of the folder graph as a list of folders, or None."""
    state = {}
    stack = []

    def visit(node):
        state[node] = "open"
        stack.append(node)
        for nxt in sorted(edges.get(node, ())):
            if state.get(nxt) == "open":
                return stack[stack.index(nxt):] + [nxt]
            if nxt not in state:
                found = visit(nxt)
                if found:
                    return found
        stack.pop()
        state[node] = "done"
        return None

    for node in sorted(edges):
        if node not in state:
            found = visit(node)
            if found:
                return found
    return None


def check(src):
    problems = []
    edges = {}
    for root, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            full = os.path.join(root, name)
            rel = os.path.relpath(full, src).replace(os.sep, "/")
            layer = rel.split("/")[0]
            with open(full, encoding="utf-8", errors="replace") as f:
                text = f.read()
            if GLOBAL_SHELL.search(text):
                problems.append(f"{rel}: reaches the shell through the global Shell::current()")
            for kind, target in INCLUDE.findall(text):
                if kind == "<":
                    allowed = SYSTEM_HEADERS.get(layer)
                    if target.lower() == "windows.h" and layer not in WINDOWS_HEADER_LAYERS:
                        problems.append(f"{rel}: includes <windows.h> outside the shell")
                    elif allowed is not None and target not in allowed:
                        problems.append(f"{rel}: {layer} may include no system header <{target}>")
                    continue
                top = target.split("/")[0]
                if top not in ALLOWED.get(layer, set()):
                    problems.append(f"{rel}: {layer} may not include {target}")
                source_folder, target_folder = folder_of(rel), folder_of(target)
                if "/" in target and source_folder != target_folder:
                    edges.setdefault(source_folder, set()).add(target_folder)
    cycle = find_cycle(edges)
    if cycle:
        problems.append("folders include each other: " + " -> ".join(cycle))
    return problems


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "src")
    problems = check(src)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
