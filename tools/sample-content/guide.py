"""The shape of the sample guide: which documents exist, of which kind, in
which languages, and which pictures, buttons and links they carry.

The texts live in texts_rs.py, texts_en.py and texts_de.py; write_documents.py
joins both into the XML documents under content/data/.
"""

LANGUAGES = ["rs", "en", "de"]
DEFAULT_LANGUAGE = "rs"
ALL = tuple(LANGUAGES)
RS_ONLY = ("rs",)

# Bar buttons: (icon, action, data). An empty action hides the slot.
HIDDEN = ("", "", "")
BACK = ("icons/Back", "back", "")
HOME = ("icons/Home", "main", "main")
LANGUAGE_SCREEN = ("icons/Language", "list", "languages")
TOWN_GALLERY = ("icons/Gallery", "gallery", "gallery-town")
TOWN_MAP = ("icons/Map", "gallery", "gallery-town")  # the town gallery opens with the map
HISTORY = ("icons/Info", "infoAlt", "history")
TOWN_VIDEO = ("icons/Video", "video", "Clips/town-intro")
RIVER_VIDEO = ("icons/Video", "video", "Clips/river-srebrna")
# Web videos are recognised by "http://" or "https://" in the address.
FESTIVAL_VIDEO = ("icons/Video", "video", "http://example.org/lipograd/linden-days.mp4")
MODEL = ("icons/Model", "model", "clock-tower-3d")
# The guide's own stage content/stages/timeline.stage shows the town's years; its loader only
# needs the document to exist.
TIMELINE = ("icons/Timeline", "timeline", "history")

# The gallery and model screens find their buttons by picture name; the action
# only has to be non-empty, since an empty one would hide the slot.
GALLERY_FOOTER = [("icons/ListArrow", "none", ""), ("icons/Minus", "none", ""), ("icons/Plus", "none", ""),
                  ("icons/ListArrow", "none", "")]
MODEL_FOOTER = [("icons/ListArrow", "none", ""), ("icons/Minus", "none", ""), ("icons/Reset", "none", ""),
                ("icons/Plus", "none", ""), ("icons/ListArrow", "none", "")]


def narration(topic):
    """Footer button that plays the narration of a topic in the page's language."""
    return ("ui/Audio", "audio", "Sounds/{lang}/" + topic + "-narration")


def photo(name):
    return "Pictures/" + name


def tile_picture(name):
    return "Pictures/tiles/" + name


def list_picture(name):
    return "Pictures/list/" + name


def top_picture(name):
    return "Pictures/top/" + name


# ------------------------------------------------------------------ galleries
# Each slider page has its own gallery listing the same pictures in the same
# order, so a tap on the slider opens the gallery at the picture shown.

GALLERIES = {
    "gallery-town": (ALL, ["town-map", "town-panorama", "town-skyline-dusk", "town-main-street", "town-rooftops",
                           "old-bridge", "fortress-view", "church-st-george", "clock-tower", "market-square",
                           "museum-building", "park-pond", "river-boats", "linden-fireworks"]),
    "gallery-bridge": (ALL, ["old-bridge", "old-bridge-sunset", "old-bridge-night", "old-bridge-winter",
                             "old-bridge-arch"]),
    "gallery-fortress": (ALL, ["fortress-hill", "fortress-gate", "fortress-walls", "fortress-view"]),
    "gallery-church": (ALL, ["church-st-george", "church-bells", "church-fresco", "church-winter"]),
    "gallery-clock-tower": (ALL, ["clock-tower", "clock-face", "clock-tower-night"]),
    "gallery-park": (ALL, ["park-alley", "park-pond", "park-autumn", "park-bandstand"]),
    "gallery-river": (ALL, ["river-banks", "river-boats", "river-pier", "river-mist"]),
    "gallery-spring": (RS_ONLY, ["spring-source", "spring-forest"]),
    "gallery-market": (ALL, ["market-square", "market-stalls", "market-fruit", "market-cheese", "market-honey"]),
    "gallery-museum": (ALL, ["museum-building", "museum-hall", "museum-pottery", "museum-old-map", "people-jelena"]),
    "gallery-linden-days": (ALL, ["linden-trees", "linden-lanterns", "linden-stage", "linden-dance",
                                  "linden-fireworks"]),
}

# ------------------------------------------------------------------ main menu
# Tile groups of the home screen: (text key, picture, action, data).

MAIN_TILES = [
    [("bridge", "bridge", "info", "old-bridge"), ("fortress", "fortress", "info", "fortress"),
     ("church", "church", "info", "church"), ("clock", "clock", "info", "clock-tower")],
    [("market", "market", "infoFinal", "market"), ("museum", "museum", "infoFinal", "museum"),
     ("park", "park", "info", "park"), ("river", "river", "info", "river")],
    [("festivals", "festival", "list", "festivals"), ("food", "food", "list", "food"),
     ("people", "people", "list", "people"), ("history", "history", "infoAlt", "history")],
    # "walks" exists only in Serbian: from en and de it shows the fallback.
    [("sights", "sights", "list", "sights"), ("walks", "walks", "list", "walks"),
     ("model", "model", "model", "clock-tower-3d"), ("gallery", "gallery", "gallery", "gallery-town")],
]
MAIN_FOOTER = [narration("welcome"), TOWN_VIDEO, TOWN_GALLERY, HISTORY]
MAIN_HEADER = [HIDDEN, LANGUAGE_SCREEN]

# ------------------------------------------------------------------ lists
# name -> (languages, banner, entries, footer); an entry is
# (text key, list picture, action, data).

LISTS = {
    "sights": (ALL, "sights", [
        ("old-bridge", "old-bridge", "info", "old-bridge"),
        ("fortress", "fortress-hill", "info", "fortress"),
        ("church", "church-st-george", "info", "church"),
        ("clock-tower", "clock-tower", "info", "clock-tower"),
        ("museum", "museum-building", "infoFinal", "museum"),
        ("park", "park-pond", "info", "park"),
        ("river", "river-banks", "info", "river"),
        # The spring page exists only in Serbian.
        ("spring", "spring-source", "info", "spring"),
    ], [TOWN_MAP]),
    "food": (ALL, "food", [
        ("trout", "food-trout", "infoAlt", "cuisine"),
        ("gibanica", "food-gibanica", "infoAlt", "cuisine"),
        ("kajmak", "food-kajmak", "infoAlt", "cuisine"),
        ("honey", "food-honey", "infoAlt", "cuisine"),
        ("cherry-pie", "food-cherry-pie", "infoAlt", "cuisine"),
        ("ajvar", "food-ajvar", "infoAlt", "cuisine"),
        ("market", "market-honey", "infoFinal", "market"),
    ], [narration("food")]),
    "people": (ALL, "people", [
        ("radoje", "people-radoje", "info", "old-bridge"),
        ("djordje", "people-djordje", "info", "clock-tower"),
        ("jelena", "people-jelena", "infoFinal", "museum"),
        ("milos", "people-milos", "infoAlt", "history"),
        ("ana", "people-ana", "infoAlt", "cuisine"),
    ], [narration("people")]),
    "festivals": (ALL, "festivals", [
        ("linden-days", "linden-lanterns", "infoFinal", "linden-days"),
        ("river-night", "river-boats", "info", "river"),
        ("fortress-summer", "fortress-walls", "info", "fortress"),
        ("st-george", "church-winter", "info", "church"),
        ("winter-fair", "market-honey", "infoFinal", "market"),
        # From a list the gallery opens at its first picture.
        ("festival-photos", "linden-fireworks", "gallery", "gallery-linden-days"),
    ], [FESTIVAL_VIDEO]),
    "languages": (ALL, "languages", [
        ("rs", "lang-rs", "language", "rs"),
        ("en", "lang-en", "language", "en"),
        ("de", "lang-de", "language", "de"),
    ], [TOWN_GALLERY]),
    "walks": (RS_ONLY, "walks", [
        ("river-walk", "river-banks", "info", "river"),
        ("fortress-climb", "fortress-walls", "info", "fortress"),
        ("spring-trail", "spring-forest", "info", "spring"),
        ("masters-path", "old-bridge", "info", "old-bridge"),
        ("linden-alley", "park-alley", "info", "park"),
        ("town-map", "town-map", "gallery", "gallery-town"),
    ], [TOWN_MAP, narration("walks")]),
}

# ------------------------------------------------------------------ info pages
# name -> (languages, gallery, footer). The slider shows the gallery's pictures.

INFO = {
    "old-bridge": (ALL, "gallery-bridge", [narration("old-bridge")]),
    "fortress": (ALL, "gallery-fortress", [narration("fortress")]),
    "church": (ALL, "gallery-church", [narration("church")]),
    "clock-tower": (ALL, "gallery-clock-tower", [narration("clock-tower"), MODEL]),
    "park": (ALL, "gallery-park", [narration("park")]),
    "river": (ALL, "gallery-river", [narration("river"), RIVER_VIDEO]),
    "spring": (RS_ONLY, "gallery-spring", [narration("spring")]),
}

# ------------------------------------------------------------------ paragraph pages
# name -> (languages, pictures of the paragraphs in order (None: no picture), footer).

INFO_ALT = {
    "history": (ALL, ["museum-old-map", "people-radoje", "fortress-walls", "people-djordje", "people-milos", None],
                [narration("history"), TOWN_VIDEO, TIMELINE]),
    "cuisine": (ALL, ["people-ana", "food-trout", "food-gibanica", "food-kajmak", "food-honey", "food-cherry-pie",
                      "food-ajvar"], [narration("cuisine")]),
}

# name -> (languages, gallery, paragraphs, footer); a paragraph is (picture or
# None, whether it has a first text, whether it has a second text). Paragraph
# pictures open the page's gallery at their own position in it.

INFO_FINAL = {
    "market": (ALL, "gallery-market", [("market-stalls", True, True), ("market-cheese", True, True),
                                       ("market-honey", True, False), (None, False, True)],
               [narration("market")]),
    "museum": (ALL, "gallery-museum", [("museum-hall", True, True), ("museum-pottery", True, True),
                                       ("people-jelena", True, True), (None, True, False)],
               [narration("museum")]),
    "linden-days": (ALL, "gallery-linden-days", [("linden-trees", True, True), ("linden-stage", True, False),
                                                 ("linden-dance", True, True), ("linden-fireworks", True, True)],
                    [narration("linden-days"), FESTIVAL_VIDEO]),
}

MODELS = {
    "clock-tower-3d": (ALL, {"name": "Models/clock-tower", "scale": "6", "rotation": ("0", "30", "0"),
                             "ymin": "-10", "ymax": "60"}),
}
