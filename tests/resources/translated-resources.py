#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The desktop entry and the AppStream data in every language of the
catalogues: each translated text has a line for each language, and the
program's name has none, so that it reads the same everywhere.

Usage: translated-resources.py DESKTOP METAINFO LANGUAGE...
"""
import configparser
import sys
import xml.etree.ElementTree as ElementTree

LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def desktop_faults(path, languages):
    entry = configparser.RawConfigParser(delimiters=("=",), comment_prefixes=("#",))
    entry.optionxform = str
    entry.read(path, encoding="utf-8")
    faults = []
    for group in entry.sections():
        keys = entry[group]
        for key in keys:
            if "[" in key:
                continue
            # The program's own name stays as it is; an action's is translated.
            translated = not (group == "Desktop Entry" and key == "Name")
            for language in languages:
                present = f"{key}[{language}]" in keys
                if key in ("Name", "GenericName", "Comment", "Keywords") and present != translated:
                    faults.append(f"{path}: [{group}] {key}[{language}] "
                                  + ("missing" if translated else "should not be there"))
    return faults


def metainfo_faults(path, languages):
    component = ElementTree.parse(path).getroot()
    faults = []
    if any(name.get(LANG) for name in component.findall("name")):
        faults.append(f"{path}: <name> translated")
    # Each untranslated text is followed by its translations, one a language.
    for parent, tag in ((component, "summary"), (component.find("description"), "p")):
        texts = [element for element in parent if element.tag == tag]
        for index, text in enumerate(texts):
            if text.get(LANG):
                continue
            following = []
            for other in texts[index + 1:]:
                if not other.get(LANG):
                    break
                following.append(other.get(LANG))
            if sorted(following) != sorted(languages):
                start = "".join(text.itertext()).split()[:5]
                faults.append(f"{path}: <{tag}> \"{' '.join(start)}…\" in {following}")
    return faults


def main():
    desktop, metainfo, *languages = sys.argv[1:]
    faults = desktop_faults(desktop, languages) + metainfo_faults(metainfo, languages)
    for fault in faults:
        print(fault)
    print(f"{len(languages)} languages: " + ("faults" if faults else "every text in each"))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
