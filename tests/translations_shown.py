#!/usr/bin/env python3
"""What a player reads in another language stays in step with the English:

- the program's --help in each language of the game holds no line of the English --help (its
  options' names and the program's name aside), with Qt's own catalogues installed or not, and no
  line of --help in any language is wider than 80 columns;
- each translated manual page has the English page's sections, and in each section the same tagged
  items: the same options, and the same keys once their names are put into the page's language;
- French puts a non-breaking space (U+00A0) before : ; ? ! and inside « », in the program's
  catalogue, the desktop entry's and the metainfo's, and the manual page.

Usage: translations_shown.py PATH/TO/quibbix
"""

import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCES = os.path.dirname(HERE)
WIDTH = 80

# The name of each key in the English page as each translated page names it; a key not listed keeps
# its name (R, Tab, the digits).
KEY_NAMES = {
    "de": {"Shift": "Umschalt", "Ctrl": "Strg", "Enter": "Eingabetaste", "Space": "Leertaste",
           "arrow keys": "Pfeiltasten", "Y": "J", "Menu": "Menütaste"},
    "fr": {"Shift": "Maj", "Enter": "Entrée", "Space": "Espace", "arrow keys": "touches fléchées",
           "Y": "O"},
    "es": {"Shift": "Mayús", "Enter": "Intro", "Space": "Espacio", "arrow keys": "teclas de flecha",
           "Y": "S", "Menu": "Menú"},
    "it": {"Shift": "Maiusc", "Enter": "Invio", "Space": "Spazio", "arrow keys": "tasti freccia",
           "Y": "S"},
    "pt_BR": {"Space": "Espaço", "arrow keys": "teclas de seta", "Y": "S"},
}

failures = []


def fail(message):
    failures.append(message)
    print("FAIL - " + message)


def languages():
    names = sorted(os.listdir(os.path.join(SOURCES, "translations")))
    # English's own catalogue holds only its plural forms: the English texts are the sources.
    return [m.group(1) for m in map(re.compile(r"quibbix_(.+)\.ts$").match, names)
            if m and m.group(1) != "en"]


def help_text(program, language, workdir):
    environment = {k: v for k, v in os.environ.items()
                   if k not in ("DISPLAY", "WAYLAND_DISPLAY", "LANGUAGE", "LC_ALL", "LC_MESSAGES",
                                "LANG", "QT_QPA_PLATFORM")}
    environment["XDG_RUNTIME_DIR"] = workdir
    environment["LANG"] = "C.UTF-8"
    if language is not None:
        environment["LANGUAGE"] = language
    # Named as the installed program is started, so that the usage line is as a player sees it.
    run = subprocess.run(["quibbix", "--help"], executable=program, env=environment,
                         capture_output=True, text=True, check=False)
    if run.returncode != 0:
        fail(f"--help in {language or 'English'} exits with {run.returncode}: {run.stderr}")
    return run.stdout.splitlines()


def only_names(line):
    """True for a line of nothing but options' names and the program's name."""
    return not re.sub(r"(?:^|\s)-[-\w]+,?|quibbix", "", line).strip()


def check_help(program, workdir):
    # The same program once more beside a qt.conf that points Qt at no catalogues of its own, as
    # where the package's recommendation of them is not installed.
    bare = os.path.join(workdir, "without-qt-catalogues")
    os.mkdir(bare)
    shutil.copy2(program, bare)
    with open(os.path.join(bare, "qt.conf"), "w", encoding="utf-8") as conf:
        conf.write("[Paths]\nTranslations=" + os.path.join(bare, "none") + "\n")
    before = len(failures)
    english = help_text(program, None, workdir)
    shown = {"English": english}
    for language in languages():
        shown[language] = help_text(program, language, workdir)
        shown[language + " without Qt's catalogues"] = help_text(
            os.path.join(bare, os.path.basename(program)), language, workdir)
    for name, lines in shown.items():
        for line in lines:
            if len(line) > WIDTH:
                fail(f"--help in {name} has a line of {len(line)} columns: {line!r}")
        if name == "English":
            continue
        for line in set(lines) & set(english):
            if line.strip() and not only_names(line):
                fail(f"--help in {name} shows the English line {line!r}")
    if len(failures) == before:
        print(f"ok   - --help in {len(shown)} forms: no English line, none too wide")


def page_items(path):
    """The page's sections, each as the list of its tagged items (.TP), each item as the bold words
    of its tag; and every option named anywhere in the page."""
    sections = []
    options = set()
    tagging = False
    with open(path, encoding="utf-8") as page:
        for line in page:
            line = line.rstrip("\n")
            options.update(re.findall(r"\\-(?:\\-)?[a-z][-a-z]*", line))
            if line.startswith(".SH"):
                sections.append([])
            elif line.startswith(".TP"):
                tagging = True
            elif tagging:
                tagging = False
                words = shlex.split(line.replace("\\", "\\\\"))
                if words[0] == ".B":
                    bold = [" ".join(words[1:])]
                elif words[0] in (".BR", ".BI"):
                    bold = words[1::2]
                else:
                    bold = [" ".join(words)]
                sections[-1].append([b.replace("\\\\", "\\") for b in bold])
    return sections, options


def in_language(word, names):
    if word in names:
        return names[word]
    return "+".join(names.get(part, part) for part in word.split("+"))


def check_pages():
    before = len(failures)
    english_sections, english_options = page_items(os.path.join(SOURCES, "dist", "quibbix.6.in"))
    for language in languages():
        path = os.path.join(SOURCES, "dist", "man", f"quibbix.{language}.6.in")
        if not os.path.exists(path):
            continue  # A language may come without a manual page of its own.
        sections, options = page_items(path)
        names = KEY_NAMES.get(language, {})
        if len(sections) != len(english_sections):
            fail(f"the {language} page has {len(sections)} sections, the English one "
                 f"{len(english_sections)}")
        for number, (english, translated) in enumerate(zip(english_sections, sections), 1):
            expected = [[in_language(word, names) for word in item] for item in english]
            if translated != expected:
                fail(f"section {number} of the {language} page tags {translated}, "
                     f"the English one {expected}")
        if options != english_options:
            fail(f"the {language} page names the options {sorted(options)}, the English one "
                 f"{sorted(english_options)}")
    if len(failures) == before:
        print("ok   - the translated manual pages have the English page's sections, options and keys")


def check_french_spaces():
    before = len(failures)
    # A plain space (or troff's "\ ") where a non-breaking one belongs.
    breaking = re.compile(r"(?: |\\ )[:;?!»]|«(?: |\\ )")
    texts = {}
    with open(os.path.join(SOURCES, "translations", "quibbix_fr.ts"), encoding="utf-8") as ts:
        texts["translations/quibbix_fr.ts"] = "\n".join(
            re.findall(r"<translation>(.*?)</translation>", ts.read(), re.S))
    with open(os.path.join(SOURCES, "po", "fr.po"), encoding="utf-8") as po:
        texts["po/fr.po"] = "\n".join(l for l in po if l.startswith("msgstr"))
    with open(os.path.join(SOURCES, "dist", "man", "quibbix.fr.6.in"), encoding="utf-8") as man:
        texts["dist/man/quibbix.fr.6.in"] = man.read()
    for name, text in texts.items():
        for match in breaking.finditer(text):
            start = max(0, match.start() - 30)
            fail(f"{name}: a breaking space in {text[start:match.end() + 10]!r}")
    if len(failures) == before:
        print("ok   - French puts a non-breaking space where it belongs")


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: translations_shown.py PATH/TO/quibbix")
    with tempfile.TemporaryDirectory() as workdir:
        os.chmod(workdir, 0o700)
        check_help(os.path.abspath(sys.argv[1]), workdir)
    check_pages()
    check_french_spaces()
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
