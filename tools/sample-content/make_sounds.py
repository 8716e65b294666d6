#!/usr/bin/python3
"""Speaks the narrations of the sample guide with espeak-ng.

Every narration the documents name (Sounds/<lang>/<topic>-narration) is read from the page it
belongs to: its title and first sentences, markup removed. The welcome narration of the home
screen is a walk through the town instead: the welcome, then every page of the walk read in
full, more than ten minutes of speech that shows the player streaming a long sound. Narrations
are Opus in Ogg, mono speech at 16 kbit/s. Needs espeak-ng, sox and ffmpeg (Debian packages of
the same names); the results are committed, so the guide needs none of them.
"""
import pathlib
import re
import subprocess
import xml.etree.ElementTree as ET

ROOT = pathlib.Path(__file__).resolve().parents[2]
CONTENT = ROOT / "content"
VOICES = {"rs": "sr", "en": "en", "de": "de"}
WELCOME = {
    "rs": "Dobro došli u Lipograd, grad na reci Srebrnoj.",
    "en": "Welcome to Lipograd, the town on the river Srebrna.",
    "de": "Willkommen in Lipograd, der Stadt am Fluss Srebrna.",
}
MAX_SENTENCES = 2
# The pages the welcome walk reads in full, in the order of a walk through the town.
WALK = ["old-bridge", "fortress", "church", "clock-tower", "market", "museum", "park", "river", "history", "cuisine",
        "linden-days"]
PAUSE_SECONDS = 1.5


def plain(text):
    text = re.sub(r"\[/?[^\]]*\]", "", text or "")
    return " ".join(text.replace("~", " ").split())


def page_text(lang, topic, sentences=MAX_SENTENCES):
    """The title and first sentences (all of them with None) of a page."""
    doc = CONTENT / "data" / lang / (topic + ".xml")
    root = ET.parse(doc).getroot()
    title = plain(root.findtext("header/title"))
    parts = [plain(e.text) for e in root.iter() if e.tag in ("content", "text") and e.text]
    said = re.split(r"(?<=[.!?])\s+", " ".join(p for p in parts if p))
    return title + ". " + " ".join(said[:sentences])


def chapters(lang, topic):
    """What the narration says, in chapters with a pause between them."""
    if topic == "welcome":
        return [WELCOME[lang]] + [page_text(lang, page, None) for page in WALK]
    return [page_text(lang, topic)]


def narrations():
    found = set()
    for doc in sorted((CONTENT / "data").glob("*/*.xml")):
        found.update(re.findall(r"Sounds/([a-z]+)/([a-z-]+)-narration", doc.read_text(encoding="utf-8")))
    return sorted(found)


def speak(lang, topic):
    out = CONTENT / "Sounds" / lang / (topic + "-narration.opus")
    out.parent.mkdir(parents=True, exist_ok=True)
    work = out.with_suffix(".parts")
    work.mkdir(exist_ok=True)
    parts = []
    for i, text in enumerate(chapters(lang, topic)):
        raw = work / ("%02d.wav" % i)
        subprocess.run(["espeak-ng", "-v", VOICES[lang], "-s", "150", "-w", str(raw), text], check=True)
        parts.append(str(raw))
    # Speech is clear at 16 kHz mono; no dither, so the files come out the same every time.
    speech = work / "speech.wav"
    joined = [p for part in parts for p in (part, str(work / "pause.wav"))][:-1]
    subprocess.run(["sox", "-n", "-r", "22050", "-c", "1", str(work / "pause.wav"), "trim", "0", str(PAUSE_SECONDS)], check=True)
    subprocess.run(["sox", "-D"] + joined + ["-r", "16000", "-c", "1", "-b", "16", str(speech), "gain", "-1", "fade", "0.05", "-0", "0.2"],
                   check=True)
    subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-i", str(speech), "-c:a", "libopus", "-b:a", "16k",
                    "-application", "voip", "-bitexact", "-map_metadata", "-1", str(out)], check=True)
    for f in work.iterdir():
        f.unlink()
    work.rmdir()
    old = out.with_suffix(".wav")
    if old.exists():
        old.unlink()


if __name__ == "__main__":
    for lang, topic in narrations():
        speak(lang, topic)
