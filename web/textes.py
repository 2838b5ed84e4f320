#!/usr/bin/env python3
"""Writes the page's texts as an ES module: the desktop's own, French from the text table and
English from its translation (a list of forms, singular first, for a text that follows a
count), for the names the page's scripts ask for (T('Nom'), data-t="Nom")."""
import glob
import html
import json
import re
import sys
import xml.etree.ElementTree as ET

source, traduction, *pages = sys.argv[1:]
francais = {}
entree = re.compile(r'QT_TRANSLATE_(?:N_)?NOOP3\(\s*"Localisation",\s*((?:"(?:[^"\\]|\\.)*"\s*)+),\s*"(\w+)"\s*\)')
for m in entree.finditer(open(source, encoding='utf-8').read()):
    morceaux = re.findall(r'"((?:[^"\\]|\\.)*)"', m.group(1))
    francais[m.group(2)] = ''.join(morceaux).encode('utf-8').decode('unicode_escape').encode('latin-1').decode('utf-8')
anglais = {}
for msg in ET.parse(traduction).getroot().iter('message'):
    nom, trad = msg.findtext('comment'), msg.find('translation')
    # A text whose form follows a count has its English forms, singular first.
    formes = [f.text for f in trad.iter('numerusform')] if trad is not None else []
    if nom and formes:
        anglais[nom] = formes
    elif nom and trad is not None and trad.text:
        anglais[nom] = trad.text
voulus = set()
for p in pages:
    for f in glob.glob(p):
        texte = open(f, encoding='utf-8').read()
        voulus |= set(re.findall(r"\bT\('(\w+)'", texte)) | set(re.findall(r'data-t="(\w+)"', texte))
# Names handed to T indirectly (tables of names): any quoted word the text table knows.
for p in pages:
    for f in glob.glob(p):
        voulus |= {n for n in re.findall(r"'(\w+)'", open(f, encoding='utf-8').read()) if n in francais}
manquants = sorted(n for n in voulus if n not in francais)
if manquants:
    sys.exit('textes.py : textes inconnus : ' + ', '.join(manquants))
table = {n: {'fr': francais[n], 'en': anglais.get(n, francais[n])} for n in sorted(voulus)}
print('// Written by web/textes.py from the desktop\'s texts: do not edit.')
print('export const Textes = ' + json.dumps(table, ensure_ascii=False, indent=0) + ';')
