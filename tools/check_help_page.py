#!/usr/bin/env python3
"""Keeps the help page complete: every caption of the program's menus (the MENU resources
of resources/*.rc) and every button of the view pane (the dialog ARTIKEL) must appear in
the text of resources/help/topfland-hilfe.html, so that a new command without help fails.

A caption is compared as the user reads it: without its "&", without the accelerator text
after the tab and without a closing "..." or "…". The page is compared by its text (tags
dropped, entities resolved, white space folded), so a caption may be broken over lines.
The page must also hold together: every element closed in order, no id twice, and every
link into the page ("#id") pointing at an id that is there.

Run by CTest as help.menu_captions; takes the resources folder and, optionally, the page
(default: help/topfland-hilfe.html in that folder).
"""
import glob
import html.parser
import os
import re
import sys

VIEW_PANE_DIALOG = "ARTIKEL"
VOID_ELEMENTS = {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta",
                 "source", "track", "wbr"}
# Elements whose text is not shown on the page.
UNSHOWN_ELEMENTS = {"script", "style", "title"}
# Elements that run inside a line of text; every other element (a paragraph, a table cell)
# stands apart, and no caption is read across its edge.
INLINE_ELEMENTS = {"a", "abbr", "b", "code", "em", "i", "kbd", "span", "strong"}
BLOCK_EDGE = " \0 "
RC_STRING = r'"((?:[^"]|"")*)"'


def caption_text(rc_string):
    """The caption as shown: "" unquoted, && kept as one &, single & dropped, the tab and
    what follows it (the accelerator) cut off, a closing ellipsis dropped."""
    text = rc_string.replace('""', '"')
    text = text.split("\\t", 1)[0]
    text = text.replace("&&", "\0").replace("&", "").replace("\0", "&")
    text = text.strip()
    for ellipsis in ("...", "…"):
        if text.endswith(ellipsis):
            text = text[: -len(ellipsis)].rstrip()
    return text


def resource_blocks(text, kind):
    """(name, lines) of each resource of the kind (MENU, DIALOGEX) in an .rc text: the lines
    between its outer BEGIN and the matching END, inner BEGIN and END lines included."""
    lines = text.splitlines()
    header = re.compile(r"^\s*(\w+)\s+" + kind + r"\b")
    for start, line in enumerate(lines):
        found = header.match(line)
        if not found:
            continue
        depth = 0
        body = []
        for inner in lines[start + 1:]:
            word = inner.strip().split(" ", 1)[0]
            if word == "END":
                depth -= 1
                if depth == 0:
                    break
            if depth > 0:
                body.append(inner)
            if word == "BEGIN":
                depth += 1
        yield found.group(1), body


def menu_captions(rc_text):
    """(caption, path) for every POPUP and MENUITEM of the menus, the path naming the
    popups it sits in, for the message."""
    result = []
    for name, body in resource_blocks(rc_text, "MENU"):
        path = []
        pending = None
        for line in body:
            stripped = line.strip()
            if stripped == "BEGIN":
                path.append(pending or "?")
                continue
            if stripped == "END":
                if path:
                    path.pop()
                continue
            item = re.match(r"(POPUP|MENUITEM)\s+" + RC_STRING, stripped)
            if not item:
                continue
            caption = caption_text(item.group(2))
            result.append((caption, " › ".join([name] + path + [caption])))
            if item.group(1) == "POPUP":
                pending = caption
    return result


def view_pane_buttons(rc_text):
    """(caption, where) of the push buttons of the view pane."""
    result = []
    for name, body in resource_blocks(rc_text, "DIALOGEX"):
        if name != VIEW_PANE_DIALOG:
            continue
        for line in body:
            button = re.match(r"\s*(?:DEF)?PUSHBUTTON\s+" + RC_STRING, line)
            if button:
                caption = caption_text(button.group(1))
                result.append((caption, f"{name} › {caption}"))
    return result


class PageReader(html.parser.HTMLParser):
    """Collects the page's text, its ids and links into it, and any element that is not
    closed in order."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.text = []
        self.ids = []
        self.links = []
        self.open = []
        self.faults = []
        self.skip = 0  # inside an element whose text is not shown

    def handle_starttag(self, tag, attrs):
        attributes = dict(attrs)
        if "id" in attributes:
            self.ids.append(attributes["id"])
        if tag == "a" and (attributes.get("href") or "").startswith("#"):
            self.links.append(attributes["href"][1:])
        if tag in UNSHOWN_ELEMENTS:
            self.skip += 1
        if tag not in INLINE_ELEMENTS:
            self.text.append(BLOCK_EDGE)
        if tag not in VOID_ELEMENTS:
            self.open.append((tag, self.getpos()[0]))

    def handle_startendtag(self, tag, attrs):
        self.handle_starttag(tag, attrs)
        if tag not in VOID_ELEMENTS:
            self.open.pop()

    def handle_endtag(self, tag):
        if tag in UNSHOWN_ELEMENTS:
            self.skip = max(self.skip - 1, 0)
        if tag not in INLINE_ELEMENTS:
            self.text.append(BLOCK_EDGE)
        if tag in VOID_ELEMENTS:
            return
        line = self.getpos()[0]
        if not self.open or self.open[-1][0] != tag:
            expected = self.open[-1] if self.open else None
            self.faults.append(f"line {line}: </{tag}> closes "
                               + (f"<{expected[0]}> of line {expected[1]}" if expected
                                  else "nothing"))
            if any(open_tag == tag for open_tag, _ in self.open):
                while self.open and self.open[-1][0] != tag:
                    self.open.pop()
                self.open.pop()
            return
        self.open.pop()

    def handle_data(self, data):
        if not self.skip:
            self.text.append(data)

    def page_text(self):
        return " ".join("".join(self.text).split())


def check(resources, page):
    """The faults found, one line each; empty when the page is complete."""
    expected = []
    for rc in sorted(glob.glob(os.path.join(resources, "*.rc"))):
        with open(rc, encoding="utf-8") as f:
            rc_text = f.read()
        source = os.path.basename(rc)
        expected += [(caption, f"{source}: {where}") for caption, where in menu_captions(rc_text)]
        expected += [(caption, f"{source}: {where}")
                     for caption, where in view_pane_buttons(rc_text)]

    reader = PageReader()
    with open(page, encoding="utf-8") as f:
        reader.feed(f.read())
    reader.close()
    text = reader.page_text()

    faults = []
    if not expected:
        faults.append(f"{resources}: no menu captions found")
    faults += [f"not in the help page: \"{caption}\" ({where})"
               for caption, where in expected if caption and caption not in text]
    faults += [f"{page}: {fault}" for fault in reader.faults]
    faults += [f"{page}: <{tag}> of line {line} is not closed" for tag, line in reader.open]
    seen = set()
    for element_id in reader.ids:
        if element_id in seen:
            faults.append(f"{page}: id \"{element_id}\" given twice")
        seen.add(element_id)
    faults += [f"{page}: link to \"#{link}\", which no element has as its id"
               for link in reader.links if link not in seen]
    return faults


def main(argv):
    if len(argv) not in (2, 3):
        print(f"usage: {argv[0]} RESOURCES_FOLDER [HELP_PAGE]", file=sys.stderr)
        return 2
    resources = argv[1]
    page = argv[2] if len(argv) == 3 else os.path.join(resources, "help", "topfland-hilfe.html")
    faults = check(resources, page)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
