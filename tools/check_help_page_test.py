#!/usr/bin/env python3
"""Tests tools/check_help_page.py itself: on a small resources folder it must name every
menu caption and view-pane button the page lacks, read captions as the user sees them, and
refuse a page whose elements are not closed or whose links lead nowhere; the real page must
pass.

Run by CTest as help.check_script; takes the path of resources/ as its argument.
"""
import contextlib
import io
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "check_help_page.py")
sys.path.insert(0, HERE)
import check_help_page  # noqa: E402
RESOURCES = (os.path.abspath(sys.argv.pop(1)) if len(sys.argv) > 1
             else os.path.join(HERE, "..", "resources"))

MENU_RC = """\
#pragma code_page(65001)
MENUBAR MENU
BEGIN
    POPUP "&Datei"
    BEGIN
        MENUITEM "&Neues Rezept eingeben...", 101
        POPUP "&Drucken..."
        BEGIN
            MENUITEM "Rezept &drucken\\t<Strg>D", 102
            MENUITEM SEPARATOR
        END
        MENUITEM "Über &Topfland…", 103
    END
    POPUP "&Hilfe", HELP
    BEGIN
        MENUITEM "B&&S \"\"exportieren\"\"\", 104
    END
END

STRINGTABLE
BEGIN
    101 "Ein Hinweis, der nicht geprüft wird"
END
"""

PANE_RC = """\
ARTIKEL DIALOGEX 0, 0, 400, 250
STYLE DS_CONTROL | WS_CHILD
BEGIN
    LTEXT "Rezept", -1, 0, 5, 46, 9
    PUSHBUTTON "< [-]", 1001, 2, 232, 40, 14
    PUSHBUTTON "&Ändern", 1002, 160, 232, 44, 14
END

OTHER DIALOGEX 0, 0, 100, 100
BEGIN
    PUSHBUTTON "Nicht im Hauptfenster", 1003, 2, 2, 40, 14
END
"""

COMPLETE_BODY = """\
<ul>
<li>„Neues Rezept eingeben…“ unter <em>Datei</em>;</li>
<li><em>Drucken › Rezept
drucken</em> (<kbd>Strg</kbd>+<kbd>D</kbd>);</li>
<li>„Über Topfland…“ im Menü Hilfe;</li>
<li>„B&amp;S "exportieren"“;</li>
<li>„&lt; [-]“ und „Ändern“ im Hauptfenster.</li>
</ul>
"""


def page(body, head=""):
    return ("<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n"
            f"<title>Hilfe</title>\n<style>h1 {{ color: green; }}</style>\n{head}</head>\n"
            f"<body>\n{body}</body>\n</html>\n")


class CheckRun:
    def __init__(self, returncode, stdout):
        self.returncode = returncode
        self.stdout = stdout


def run_check(files):
    """The check's exit code and output on a resources folder of these files, run in this
    process (the real page goes through the script's command line below)."""
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        output = io.StringIO()
        with contextlib.redirect_stdout(output):
            returncode = check_help_page.main([SCRIPT, root])
        return CheckRun(returncode, output.getvalue())


def resources_with(page_text):
    return {"topfland.rc": MENU_RC, "view_pane.rc": PANE_RC,
            "help/topfland-hilfe.html": page_text}


class CheckHelpPage(unittest.TestCase):
    def test_a_page_naming_every_caption_passes(self):
        result = run_check(resources_with(page(COMPLETE_BODY)))
        self.assertEqual(result.returncode, 0, result.stdout)

    def test_each_missing_caption_is_named_with_its_menu(self):
        cases = [
            ("„Neues Rezept eingeben…“", "\"Neues Rezept eingeben\" (topfland.rc: MENUBAR › "
             "Datei › Neues Rezept eingeben)"),
            ("<em>Drucken › Rezept\ndrucken</em>",
             "\"Rezept drucken\" (topfland.rc: MENUBAR › Datei › Drucken › Rezept drucken)"),
            ("„B&amp;S \"exportieren\"“", "\"B&S \"exportieren\"\""),
            ("„Ändern“", "\"Ändern\" (view_pane.rc: ARTIKEL › Ändern)"),
        ]
        for present, message in cases:
            with self.subTest(missing=present):
                body = COMPLETE_BODY.replace(present, "etwas anderes")
                self.assertNotEqual(body, COMPLETE_BODY)
                result = run_check(resources_with(page(body)))
                self.assertEqual(result.returncode, 1)
                self.assertIn("not in the help page: " + message, result.stdout)

    def test_tooltips_and_buttons_of_other_dialogs_are_not_asked_for(self):
        result = run_check(resources_with(page(COMPLETE_BODY)))
        self.assertNotIn("Hinweis", result.stdout)
        self.assertNotIn("Nicht im Hauptfenster", result.stdout)

    def test_a_caption_the_reader_does_not_see_as_one_does_not_count(self):
        without_change = COMPLETE_BODY.replace("„Ändern“", "etwas")
        split_about = COMPLETE_BODY.replace(
            "„Über Topfland…“", "<table><tr><td>Über</td>\n<td>Topfland</td></tr></table>")
        cases = [
            ("in the style sheet", page(without_change, "<style>/* Ändern */</style>\n"),
             "Ändern"),
            ("in the title", page(without_change, "<title>Ändern</title>\n"), "Ändern"),
            ("across table cells", page(split_about), "Über Topfland"),
        ]
        for where, text, missing in cases:
            with self.subTest(where=where):
                result = run_check(resources_with(text))
                self.assertEqual(result.returncode, 1)
                self.assertIn(f"not in the help page: \"{missing}\"", result.stdout)

    def test_a_page_that_does_not_hold_together_fails(self):
        cases = [
            ("<p>offen <em>schief</p></em>\n", "</p> closes <em>"),
            ("<div>nie geschlossen\n", "<div> of line"),
            ("<p><a href=\"#drucken\">Drucken</a></p>\n",
             "link to \"#drucken\", which no element has as its id"),
            ("<h2 id=\"x\">A</h2><h2 id=\"x\">B</h2>\n", "id \"x\" given twice"),
        ]
        for extra, message in cases:
            with self.subTest(extra=extra):
                result = run_check(resources_with(page(COMPLETE_BODY + extra)))
                self.assertEqual(result.returncode, 1)
                self.assertIn(message, result.stdout)

    def test_the_real_page_passes(self):
        result = subprocess.run([sys.executable, SCRIPT, RESOURCES], capture_output=True,
                                text=True)
        self.assertEqual(result.returncode, 0, result.stdout)


if __name__ == "__main__":
    unittest.main()
