#!/usr/bin/env python3
"""Tests tools/check_layers.py itself: on a small tree with an include against the layers
and a cycle between folders it must fail and name both, as on a system header a layer may
not include; on the real src/ it must pass.

Run by CTest as layers.check_script; takes the path of src/ as its argument.
"""
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "check_layers.py")
SRC = os.path.abspath(sys.argv.pop(1)) if len(sys.argv) > 1 else os.path.join(HERE, "..", "src")


def run_check(src):
    return subprocess.run([sys.executable, SCRIPT, src], capture_output=True, text=True)


def make_tree(root, files):
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)


class CheckLayers(unittest.TestCase):
    def test_a_tree_that_keeps_the_rules_passes(self):
        with tempfile.TemporaryDirectory() as root:
            make_tree(root, {
                "seam/platform.h": "#pragma once\n",
                "core/db/store.h": '#include "seam/platform.h"\n#include "core/units/unit.h"\n',
                "core/units/unit.h": "#include <string>\n#include <cstdint>\n",
                "core/db/record.cpp": "#include <lzo/lzo1x.h>\n",
                "core/exchange/page.cpp": "#include <gumbo.h>\n#include <nlohmann/json.hpp>\n",
                "shell/app/main.cpp": '#include <windows.h>\n#include "core/db/store.h"\n',
                "shell/app/keys.cpp": "#include <winuser.h>\n",
                "posix/file_posix.cpp": "#include <unistd.h>\n#include <sys/stat.h>\n",
                "send/main.cpp": "#include <windows.h>\n#include <cstdio>\n",
            })
            result = run_check(root)
            self.assertEqual(result.returncode, 0, result.stdout)

    def test_an_include_against_the_layers_and_a_cycle_fail(self):
        with tempfile.TemporaryDirectory() as root:
            make_tree(root, {
                "seam/platform.h": "#pragma once\n",
                # the core reaching up into the shell
                "core/db/store.h": '#include "shell/kit/shell_win32.h"\n',
                "shell/kit/shell_win32.h": "#pragma once\n",
                # two core folders including each other
                "core/db/index.cpp": '#include "core/exchange/units.h"\n',
                "core/exchange/units.h": '#include "core/db/record.h"\n',
                "core/db/record.h": "#pragma once\n",
            })
            result = run_check(root)
            self.assertEqual(result.returncode, 1)
            self.assertIn("core/db/store.h: core may not include shell/kit/shell_win32.h",
                          result.stdout)
            self.assertIn("folders include each other: core/db -> core/exchange -> core/db",
                          result.stdout)

    def test_windows_header_outside_the_shell_fails(self):
        with tempfile.TemporaryDirectory() as root:
            make_tree(root, {"core/ui/bar.cpp": "#include <windows.h>\n"})
            result = run_check(root)
            self.assertEqual(result.returncode, 1)
            self.assertIn("core/ui/bar.cpp: includes <windows.h> outside the shell", result.stdout)

    def test_system_headers_outside_a_layers_list_fail(self):
        refused = [
            ("core/ui/keys.cpp", "winuser.h", "core"),
            ("core/db/lock.cpp", "unistd.h", "core"),
            ("core/db/io.h", "stdio.h", "core"),  # the C form; the core takes <cstdio>
            ("seam/file_system.h", "sys/stat.h", "seam"),
            ("rezkonv/main.cpp", "unistd.h", "rezkonv"),
            ("send/main.cpp", "winuser.h", "send"),
        ]
        for path, header, layer in refused:
            with self.subTest(path=path, header=header), tempfile.TemporaryDirectory() as root:
                make_tree(root, {path: f"#include <{header}>\n"})
                result = run_check(root)
                self.assertEqual(result.returncode, 1)
                self.assertIn(f"{path}: {layer} may include no system header <{header}>",
                              result.stdout)

    def test_the_real_source_tree_passes(self):
        result = run_check(SRC)
        self.assertEqual(result.returncode, 0, result.stdout)


if __name__ == "__main__":
    unittest.main()
