#!/usr/bin/env python3
"""The game's words stay one and whole in every language:

- no two entries of the board's menu share an accelerator (the letter after &), in any language,
  and each entry has one;
- a text that counts something has plural forms (%n), and every language fills each of them: a
  number right before a counted word (translations/glossary/LANG.txt, "(counted)") in a text
  without plural forms is a fault ("1 games", "1 Punkte");
- no text uses a name its language's glossary lists as not to use for a thing: the program's
  catalogue, the desktop entry's and the metainfo's, and the manual page.

Usage: catalogues.py [--self-test]
With --self-test, each check is run on a copy of the catalogues with a fault planted that it must
find, and on the unchanged copy, which it must pass.
"""

import os
import re
import shutil
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

SOURCES = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Qt's plural rules for the game's languages: how many forms a plural message has in each.
PLURAL_FORMS = {"en": 2, "de": 2, "fr": 2, "es": 2, "it": 2, "pt_BR": 2}


class Catalogue:
    """One language's texts: the program's messages, the desktop and metainfo texts, the page."""

    def __init__(self, root, language):
        self.language = language
        self.messages = read_ts(root, language)  # (context, source, numerus, [translations])
        if language == "en":
            # English's catalogue holds only its plural forms; its other texts are the sources.
            plurals = {(c, s): forms for c, s, _, forms in self.messages}
            other = next(name for name in languages(root) if name != "en")
            self.messages = [(c, s, numerus, plurals.get((c, s)) if numerus else [s])
                             for c, s, numerus, _ in read_ts(root, other)]
        if language == "en":
            other = next(name for name in languages(root) if name != "en")
            self.po = [(msgid, msgid) for msgid, _ in read_po(os.path.join(root, "po", f"{other}.po"))]
        else:
            self.po = read_po(os.path.join(root, "po", f"{language}.po"))
        page = (os.path.join(root, "dist", "quibbix.6.in") if language == "en"
                else os.path.join(root, "dist", "man", f"quibbix.{language}.6.in"))
        self.page = roff_text(page) if os.path.exists(page) else ""

    def shown(self):
        """Every text a player of this language reads, with where it comes from."""
        for _, source, _, forms in self.messages:
            for form in forms:
                yield f"the translation of {source!r}", form
        for msgid, msgstr in self.po:
            yield f"the desktop entry's or metainfo's {msgid[:40]!r}", msgstr
        yield "the manual page", self.page


def read_ts(root, language):
    messages = []
    tree = ElementTree.parse(os.path.join(root, "translations", f"quibbix_{language}.ts"))
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            numerus = message.get("numerus") == "yes"
            forms = ([form.text or "" for form in translation.iter("numerusform")] if numerus
                     else [translation.text or ""])
            messages.append((name, message.findtext("source"), numerus, forms))
    return messages


def read_po(path):
    entries = []
    text = open(path, encoding="utf-8").read()
    for block in text.split("\n\n"):
        msgid = "".join(re.findall(r'^(?:msgid|)\s*"(.*)"$', block.split("msgstr")[0], re.M))
        msgstr = "".join(re.findall(r'"(.*)"$', block.split("msgstr", 1)[1], re.M)) \
            if "msgstr" in block else ""
        if msgid:
            entries.append((msgid, msgstr.replace('\\"', '"')))
    return entries


def roff_text(path):
    """The words of a manual page, with the macros and font changes taken out."""
    lines = []
    for line in open(path, encoding="utf-8"):
        if line.startswith(('.\\"', "'\\\"")):
            continue
        line = re.sub(r"^\.[A-Za-z]+\s?", "", line.rstrip("\n"))
        line = re.sub(r"\\f[BIRP]|\\\(bu|\\&", "", line).replace("\\-", "-").replace('"', "")
        lines.append(line)
    return "\n".join(lines)


def glossary(root, language):
    """The names not to use, each with the thing it names wrongly, and the counted words."""
    avoid, counted = [], []
    path = os.path.join(root, "translations", "glossary", f"{language}.txt")
    if not os.path.exists(path):
        return None, None
    for line in open(path, encoding="utf-8"):
        if line.startswith("#") or not line.strip():
            continue
        fields = line.rstrip("\n").split("\t")
        names = [n.strip() for n in fields[2].split("|") if n.strip()] if len(fields) > 2 else []
        if fields[0] == "(counted)":
            counted = [n.strip() for n in fields[1].split("|") if n.strip()]
        else:
            avoid += [(name, fields[0], fields[1]) for name in names]
    return avoid, counted


def languages(root):
    names = sorted(os.listdir(os.path.join(root, "translations")))
    return [m.group(1) for m in map(re.compile(r"quibbix_(.+)\.ts$").match, names) if m]


def whole_word(name):
    return re.compile(r"(?<!\w)" + re.escape(name) + r"(?!\w)")


def check(root):
    """The faults found under `root`, one line each."""
    faults = []
    for language in languages(root):
        catalogue = Catalogue(root, language)
        avoid, counted = glossary(root, language)
        if avoid is None:
            faults.append(f"{language}: no glossary (translations/glossary/{language}.txt)")
            continue

        accelerators = {}
        for context, source, _, forms in catalogue.messages:
            if context != "Menu":
                continue
            entry = forms[0]
            keys = re.findall(r"&([^&\s])", entry.replace("&&", ""))
            if len(keys) != 1:
                faults.append(f"{language}: the menu's {entry!r} has {len(keys)} accelerators")
                continue
            other = accelerators.setdefault(keys[0].casefold(), entry)
            if other != entry:
                faults.append(f"{language}: the menu's {other!r} and {entry!r} share the "
                              f"accelerator {keys[0]!r}")

        # A number right before a counted word: only plural forms say "1 game" and "2 games".
        counting = re.compile(r"%[1-9]\s+(" + "|".join(map(re.escape, counted)) + r")(?!\w)")
        for context, source, numerus, forms in catalogue.messages:
            if numerus:
                # A text may choose its words by a count it does not show ("die 3", "dice 1, 3").
                shows = "%n" in source
                if len(forms) != PLURAL_FORMS[language] or not all(
                        form and ("%n" in form) == shows for form in forms):
                    faults.append(f"{language}: {source!r} does not fill each of its "
                                  f"{PLURAL_FORMS[language]} plural forms: {forms}")
                continue
            for text in forms:
                if match := counting.search(text):
                    faults.append(f"{language}: {text!r} counts {match.group(1)!r} without "
                                  f"plural forms (write %n and translate it as a plural)")

        for where, text in catalogue.shown():
            for name, thing, right in avoid:
                if whole_word(name).search(text):
                    faults.append(f"{language}: {where} calls {thing} {name!r}; the glossary's "
                                  f"name is {right!r}")
    return faults


def plant(root, language, old, new):
    page = (os.path.join(root, "dist", "quibbix.6.in") if language == "en"
            else os.path.join(root, "dist", "man", f"quibbix.{language}.6.in"))
    for path in (os.path.join(root, "translations", f"quibbix_{language}.ts"), page,
                 os.path.join(root, "po", f"{language}.po")):
        if not os.path.exists(path):
            continue
        text = open(path, encoding="utf-8").read()
        if old in text:
            open(path, "w", encoding="utf-8").write(text.replace(old, new, 1))
            return
    raise SystemExit(f"self-test: nothing to plant a fault in for {old!r} ({language})")


def first_menu_entries(root, language):
    catalogue = Catalogue(root, language)
    return [forms[0] for context, _, _, forms in catalogue.messages if context == "Menu"][:2]


def self_test():
    def escaped(text):
        return text.replace("&", "&amp;")

    first, second = first_menu_entries(SOURCES, "de")
    german_avoid, _ = glossary(SOURCES, "de")
    english_avoid, _ = glossary(SOURCES, "en")
    faults = {
        "two menu entries share an accelerator":
            ("de", f">{escaped(second)}<", f">{escaped(first)} 2<"),
        "a count without plural forms":
            ("fr", "<message numerus=\"yes\">",
             "<message><source>%1 games</source><translation>%1 parties</translation>"
             "</message>\n    <message numerus=\"yes\">"),
        "an empty plural form":
            ("it", "<numerusform>", "<numerusform></numerusform><numerusform>"),
        "a name not to use, in a translated manual page":
            ("de", ".SH", f".SH\n{german_avoid[0][0]}\n.SH"),
        "a name not to use, in the English page":
            ("en", ".SH", f".SH\n{english_avoid[0][0]}\n.SH"),
    }
    failed = False
    with tempfile.TemporaryDirectory() as work:
        for name in ("translations", "po", "dist"):
            shutil.copytree(os.path.join(SOURCES, name), os.path.join(work, name))
        if found := check(work):
            print("FAIL - the unchanged catalogues do not pass:\n  " + "\n  ".join(found))
            failed = True
        for fault, (language, old, new) in faults.items():
            planted = os.path.join(work, "planted")
            shutil.copytree(work, planted, ignore=shutil.ignore_patterns("planted"))
            plant(planted, language, old, new)
            found = check(planted)
            shutil.rmtree(planted)
            if found:
                print(f"ok - {fault}: {found[0]}")
            else:
                print(f"FAIL - {fault}: planted, and not found")
                failed = True
    return 1 if failed else 0


def main():
    if sys.argv[1:] == ["--self-test"]:
        return self_test()
    if sys.argv[1:]:
        print(__doc__, file=sys.stderr)
        return 2
    faults = check(SOURCES)
    for fault in faults:
        print("FAIL - " + fault)
    if not faults:
        print("ok - every menu's accelerators differ, every count has its plural forms, and every "
              "text uses its glossary's names")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
