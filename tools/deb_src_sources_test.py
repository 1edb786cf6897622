#!/usr/bin/env python3
"""Tests tools/deb_src_sources.py on small apt folders in both forms of a source list: the
deb-src list copies the machine's Debian mirror, suites, components and key, and nothing else.

Run by CTest as bootstrap.deb_src_sources.
"""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "deb_src_sources.py")
KEY = "/usr/share/keyrings/debian-archive-keyring.gpg"


def run_script(files):
    with tempfile.TemporaryDirectory() as apt_dir:
        for path, text in files.items():
            full = os.path.join(apt_dir, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        return subprocess.run([sys.executable, SCRIPT, apt_dir], capture_output=True, text=True)


class DebSrcSources(unittest.TestCase):
    def test_deb822_sources_become_deb_src_stanzas(self):
        result = run_script({"sources.list.d/debian.sources": f"""\
Types: deb
# a snapshot would go here
URIs: http://mirror.example/debian
Suites: bookworm bookworm-updates
Components: main contrib
Signed-By: {KEY}

Types: deb
URIs: http://mirror.example/debian-security/
Suites: bookworm-security
Components: main
Signed-By: {KEY}

Types: deb
URIs: http://mirror.example/debian
Suites: trixie
Components: main
Enabled: no

Types: deb
URIs: https://vendor.example/apt
Suites: stable
Components: main
"""})
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout, f"""\
Types: deb-src
URIs: http://mirror.example/debian
Suites: bookworm bookworm-updates
Components: main contrib
Signed-By: {KEY}

Types: deb-src
URIs: http://mirror.example/debian-security/
Suites: bookworm-security
Components: main
Signed-By: {KEY}
""")

    def test_one_line_sources_become_deb_src_stanzas(self):
        result = run_script({
            "sources.list": f"""\
# the main archive
deb [arch=amd64 signed-by={KEY}] http://mirror.example/debian bookworm main
deb-src http://mirror.example/debian bookworm main
deb http://mirror.example/debian bookworm-updates main contrib  # updates
""",
            "sources.list.d/vendor.list": "deb https://vendor.example/apt stable main\n",
        })
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout, f"""\
Types: deb-src
URIs: http://mirror.example/debian
Suites: bookworm
Components: main
Signed-By: {KEY}

Types: deb-src
URIs: http://mirror.example/debian
Suites: bookworm-updates
Components: main contrib
""")

    def test_a_key_held_in_the_stanza_is_copied_whole(self):
        key = "\n -----BEGIN PGP PUBLIC KEY BLOCK-----\n .\n mQINBGPL\n -----END PGP PUBLIC KEY BLOCK-----"
        result = run_script({"sources.list.d/debian.sources": f"""\
Types: deb
URIs: http://mirror.example/debian
Suites: bookworm
Components: main
Signed-By:{key}
"""})
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertTrue(result.stdout.endswith(f"Signed-By:{key}\n"), result.stdout)

    def test_a_machine_without_a_debian_archive_fails(self):
        result = run_script({"sources.list": "deb https://vendor.example/apt stable main\n"})
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout, "")
        self.assertIn("no Debian archive", result.stderr)


if __name__ == "__main__":
    unittest.main()
