"""English texts of the sample guide."""

TEXTS = {
    "app": "Lipograd",
    "toast": "Press Back once more to close the guide.",
    "model-header": "Clock Tower in 3D",

    "tiles": {
        "bridge": "Old~Bridge",
        "fortress": "Kamenik~Fortress",
        "church": "St George's~Church",
        "clock": "Clock~Tower",
        "market": "Green~Market",
        "museum": "Town~Museum",
        "park": "Jelenak~Park",
        "river": "River~Srebrna",
        "festivals": "Festivals",
        "food": "Food~and Drink",
        "people": "Famous~People",
        "history": "History",
        "sights": "All~Sights",
        "walks": "Walks~(in Serbian)",
        "model": "Clock Tower~in 3D",
        "gallery": "Town~Gallery",
    },

    "lists": {
        "sights": ("Sights", {
            "old-bridge": "Old Bridge~a stone arch from 1578",
            "fortress": "Kamenik Fortress~on the hill above the town",
            "church": "St George's Church~bell tower and frescoes",
            "clock-tower": "Clock Tower~its clock dates from 1789",
            "museum": "Town Museum~collections and gallery",
            "park": "Jelenak Park~linden avenue and pond",
            "river": "River Srebrna~banks, boats and trout",
            "spring": "Srebrna Spring~page in Serbian only",
        }),
        "food": ("Food and Drink", {
            "trout": "Srebrna trout~grilled with garlic",
            "gibanica": "Lipograd gibanica~cheese and kajmak pie",
            "kajmak": "Young kajmak~from the Kamenik villages",
            "honey": "Linden honey~the beekeepers' gold",
            "cherry-pie": "Sour cherry pie~Granny Ana's recipe",
            "ajvar": "Ajvar~autumn in a jar",
            "market": "Find it all at the Green Market",
        }),
        "people": ("Famous People", {
            "radoje": "Master builder Radoje Kovač~who built the Old Bridge",
            "djordje": "Đorđe Žarković~clockmaker (1751–1822)",
            "jelena": "Jelena Đurić~painter (1898–1979)",
            "milos": "Miloš Šćekić~poet of the Srebrna (1921–1994)",
            "ana": "Granny Ana Petrović~keeper of recipes",
        }),
        "festivals": ("Festivals", {
            "linden-days": "Linden Days~late June",
            "river-night": "Night on the Srebrna~August, lanterns on the water",
            "fortress-summer": "Summer on Kamenik~concerts in the fortress",
            "st-george": "St George's Day~the town's feast, 6 May",
            "winter-fair": "Winter Fair~December at the market",
            "festival-photos": "Photos~from the Linden Days",
        }),
        "languages": ("Language", {
            "rs": "Srpski~Serbian",
            "en": "English",
            "de": "Deutsch~German",
        }),
    },

    "info": {
        "old-bridge": ("Old Bridge", "The Old Bridge over the Srebrna",
                       "[size=44][b]A stone arch more than four centuries old[/b][/size]\n\n"
                       "The Old Bridge is the heart of Lipograd. Master builder [b]Radoje Kovač[/b] raised it between "
                       "1573 and 1578 from white stone quarried below Kamenik hill. Its single arch spans twenty-seven "
                       "metres and rises twelve metres above the water, so that on a calm day the bridge and its "
                       "reflection join into an almost perfect circle.\n\n"
                       "Radoje's mark, a star carved in a circle, can still be seen on the keystone. The bridge "
                       "survived the great flood of 1896, which carried away every wooden bridge in the valley. "
                       "[i]Couples in love tie a green ribbon of linden leaves to the parapet for luck.[/i]\n\n"
                       "[color=#1A6E7E]The finest view is from the left bank at dusk, when the lanterns come on.[/color]"),
        "fortress": ("Kamenik Fortress", "Kamenik Fortress",
                     "[size=44][b]Keeping watch over the Srebrna valley[/b][/size]\n\n"
                     "On the limestone hill of Kamenik, a hundred and twenty metres above the town, stands a fortress "
                     "whose oldest walls date from the fourteenth century. The Ottomans added towers in the "
                     "sixteenth century, and the Austrians built the star-shaped bastions of the eighteenth, which "
                     "are still clearly visible from the lookout.\n\n"
                     "You enter through the [b]Linden Gate[/b], crowned by the town's coat of arms with a linden leaf. "
                     "The upper town keeps its well, its powder store and the Great Tower, from whose top you can see "
                     "the whole valley as far as the spring of the Srebrna.\n\n"
                     "[i]In summer the courtyard hosts the concerts of Summer on Kamenik.[/i] "
                     "[color=#9C3B2A]The fortress is open daily from 8 am to 8 pm, and entry is free.[/color]"),
        "church": ("St George's Church", "St George's Church",
                   "[size=44][b]A bell tower heard as far as the spring[/b][/size]\n\n"
                   "St George's Church was built from 1836 to 1841 with money from the craftsmen's guilds of "
                   "Lipograd. It has a dome on a tall drum and a bell tower with three bells; the largest, weighing "
                   "three tonnes, was cast in 1922 and rings on St George's Day, the town's feast.\n\n"
                   "Inside, frescoes glow on a blue ground sprinkled with golden stars. The painter [b]Jelena Đurić[/b] "
                   "restored them in the 1950s, taking care to keep every trace of the old masters.\n\n"
                   "[i]The church is open to visitors every day except during services.[/i] "
                   "[color=#1A6E7E]Please keep your voice down and dress respectfully inside.[/color]"),
        "clock-tower": ("Clock Tower", "The Clock Tower",
                        "[size=44][b]A town that lives by its clock[/b][/size]\n\n"
                        "The Clock Tower was built in 1789 on the site of an older wooden watchtower. It is "
                        "twenty-four metres tall, and ninety-six stone steps lead up to the gallery under the roof. "
                        "The clockwork was made by a Lipograd master, [b]Đorđe Žarković[/b]; the great dial with "
                        "Roman numerals was fitted after the restoration of 1889.\n\n"
                        "The clock strikes every full hour, and at noon and midnight the bell rings twelve times, "
                        "more slowly than usual. [i]They say Žarković slowed the noon strike on purpose, so that the "
                        "market traders had time to pack their goods.[/i]\n\n"
                        "[color=#9C3B2A]You can also explore the tower in 3D: tap the cube button in the bottom bar.[/color]"),
        "park": ("Jelenak Park", "Jelenak Park",
                 "[size=44][b]Lipograd's green drawing room[/b][/size]\n\n"
                 "Jelenak Park was laid out in the 1890s on the grounds of an old deer reserve, which gave it its "
                 "name. A [b]linden avenue[/b] of a hundred and twenty trees runs through it, and at its heart lies "
                 "a pond with ducks and a weeping willow.\n\n"
                 "Every Sunday at eleven the town brass band plays in the bandstand, just as it did a hundred years "
                 "ago. [i]In autumn the avenue turns gold, and children gather chestnuts by the Park Street "
                 "entrance.[/i]\n\n"
                 "[color=#1A6E7E]The park is open day and night; dogs on a lead are welcome.[/color]"),
        "river": ("River Srebrna", "The River Srebrna",
                  "[size=44][b]The river that gives the town its face[/b][/size]\n\n"
                  "The Srebrna rises six kilometres upstream, beneath a rock face in a beech forest, and flows "
                  "through Lipograd cold and clear as glass. Its name, the Silver River, comes from the flash of "
                  "fish in the sun: brown trout and grayling live here, and fishing is allowed only with a licence "
                  "and on a catch-and-release basis.\n\n"
                  "In summer the locals swim at the pebble beach of [b]Peščara[/b], and rowing boats can be hired "
                  "along the bank. [i]In August, on the Night on the Srebrna, a thousand lit lanterns float "
                  "downstream.[/i]\n\n"
                  "[color=#9C3B2A]Take care: even in midsummer the water is cold, around sixteen degrees.[/color]"),
    },

    "infoAlt": {
        "history": ("History", [
            "Lipograd is first mentioned in 1381, in the charter that gave the settlement below Kamenik the right "
            "to hold a market. It owes its name to the linden trees that grew around the square; the town plan of "
            "1890 shows the same network of streets you walk along today.",
            "In the sixteenth century the master builder Radoje Kovač built the stone bridge over the Srebrna. "
            "Legend says he spent five years choosing the stone and set no block in place before he had turned "
            "it over three times with his own hands.",
            "The fortress changed hands many times: Serbian lords, the Ottomans, then the Austrians. Each added "
            "something, so that its walls are now a textbook of building from the Middle Ages to the eighteenth "
            "century.",
            "In 1789 the town got its clock tower, and its clock was made by Đorđe Žarković, a blacksmith's son "
            "who had learnt his trade in Vienna. Ever since, people in Lipograd say that only those who never "
            "look up are late.",
            "The twentieth century brought a grammar school, a railway station and the first factories on the "
            "lower river. The poet Miloš Šćekić sang of that town in his collection Songs from the Srebrna, which "
            "pupils still learn by heart.",
            "Today Lipograd has about eighteen thousand inhabitants. It lives from tourism, fruit and honey, and "
            "from the people who come home after their studies, because, as they say here, you think best under "
            "a linden tree.",
        ]),
        "cuisine": ("Lipograd Cooking", [
            "For decades Granny Ana Petrović wrote down the recipes of Lipograd. Her notebook of more than three "
            "hundred recipes is kept in the Town Museum, and cooks from all over the region still consult it.",
            "Srebrna trout is grilled over charcoal, stuffed with garlic and parsley, and served with potatoes and "
            "lemon. It is best in the taverns by the river, where the fish comes straight from the farm near the "
            "spring.",
            "Lipograd gibanica is made of home-made pastry sheets, cheese and kajmak, in six layers. It is eaten "
            "warm with yoghurt, and on St George's Day there is no house that does not bake one.",
            "Young kajmak is brought to market by the farmers' wives from the villages below Kamenik. It is "
            "skimmed from boiled milk and salted in small wooden tubs; young kajmak is mild and sweetish, aged "
            "kajmak sharp and yellow.",
            "Linden honey is the town's pride. When the lindens bloom in late June, the beekeepers move their "
            "hives into the park and along the avenues, and the honey made then is pale, fragrant and slightly "
            "bitter.",
            "Sour cherry pie is baked in summer, when the cherries in the gardens turn red. Granny Ana used to say "
            "the pastry must be stretched so thin that you could read a newspaper through it.",
            "Ajvar is cooked in autumn, in courtyards, in big pans over an open fire. The peppers are roasted, "
            "peeled and stirred for hours, and the smell fills the whole street.",
        ]),
    },

    "infoFinal": {
        "market": ("Green Market", [
            ("[b]A market older than the bridge[/b]\nThe Green Market has been held since 1381, when Lipograd "
             "received its market charter. Stalls with striped awnings have stood around the fountain in the same "
             "place for more than six centuries.",
             "[i]Market days are Tuesday, Friday and Saturday, from 6 am to 1 pm.[/i] Saturday morning is the "
             "liveliest, when the farmers from the surrounding villages come too."),
            ("[b]Cheese, kajmak and everything that grows below Kamenik[/b]\nThe dairy hall sells fresh cheese, "
             "kajmak and whey cheese. The farmers' wives are glad to let you taste before you buy.",
             "[color=#1A6E7E]Tip: bring a cloth bag; the traders appreciate it and often add an apple.[/color]"),
            ("[b]Linden honey[/b]\nThe beekeepers of Kamenik sell linden, meadow and acacia honey, and in June "
             "fresh linden blossom for tea. [size=40]A one-kilo jar costs about eight hundred dinars.[/size]", ""),
            ("", "[i]In December the market turns into the Winter Fair: mulled wine, gingerbread and wooden toys, "
              "and in the evening a skating rink around the fountain.[/i]"),
        ]),
        "museum": ("Town Museum", [
            ("[b]A museum in the old grammar school[/b]\nThe Town Museum occupies the grammar school building "
             "of 1902, with its columns and the word MVSEVM above the door. The ground floor holds the permanent "
             "exhibition on the town's history, the upper floor the gallery.",
             "[i]The museum is open Tuesday to Sunday, 10 am to 6 pm.[/i] Adult tickets cost three hundred "
             "dinars, and children go in free."),
            ("[b]The earth remembers[/b]\nThe archaeological collection keeps pottery from the Neolithic "
             "settlement of Gradina, more than seven thousand years old, and Roman coins found in the bed of the "
             "Srebrna.",
             "The same room shows the town plan of 1890, with the fortress bastions and the old course of the "
             "river."),
            ("[b]The Jelena Đurić Gallery[/b]\nThe painter Jelena Đurić left the town more than two hundred "
             "works: portraits, landscapes of the Srebrna and sketches of the frescoes in St George's Church.",
             "[color=#9C3B2A]Tap a picture to open it in the gallery and zoom in.[/color]"),
            ("[size=40]On the first Saturday of every month a guide leads a free tour of the museum.[/size]", ""),
        ]),
        "linden-days": ("Linden Days", [
            ("[b]When the lindens bloom[/b]\nAt the end of June, when the lindens of the avenue blossom and the "
             "whole town smells of them, Lipograd celebrates the Linden Days. The festival lasts three days and "
             "opens with a procession from the bridge to the square.",
             "[i]Linden tea is poured on the square, and the beekeepers hand out honey by the spoonful.[/i]"),
            ("[b]Music from the stage on the square[/b]\nEvery evening tamburica bands from all over the region "
             "play on the stage below the Clock Tower, and the last night belongs to the town brass band.", ""),
            ("[b]Kolo round the linden[/b]\nOn Saturday afternoon a great kolo, the round dance, winds around the "
             "oldest linden in the park. Anyone may join, and the older dancers patiently teach the younger ones "
             "the steps.",
             "[color=#1A6E7E]The kolo starts at 5 pm; wear comfortable shoes.[/color]"),
            ("[size=40][b]Fireworks over the Srebrna[/b][/size]\nThe festival ends with fireworks over the "
             "river, best seen from the Old Bridge.",
             "After the fireworks the town band plays until midnight, and the last lanterns are set afloat."),
        ]),
    },

    "galleries": {
        "gallery-town": "Lipograd in Pictures",
        "gallery-bridge": "Old Bridge",
        "gallery-fortress": "Kamenik Fortress",
        "gallery-church": "St George's Church",
        "gallery-clock-tower": "Clock Tower",
        "gallery-park": "Jelenak Park",
        "gallery-river": "River Srebrna",
        "gallery-market": "Green Market",
        "gallery-museum": "Town Museum",
        "gallery-linden-days": "Linden Days",
    },

    "captions": {
        "town-map": "Map of Lipograd with the main sights.",
        "town-panorama": "Lipograd from the river: church, clock tower and the fortress on the hill.",
        "town-skyline-dusk": "The town at dusk, as the first lights come on.",
        "town-main-street": "The main street leads straight to the Clock Tower.",
        "town-rooftops": "Roofs of the old quarter seen from Kamenik.",
        "old-bridge": "The Old Bridge at noon; arch and reflection make a circle.",
        "old-bridge-sunset": "The bridge at sunset, from the left bank.",
        "old-bridge-night": "The lanterns on the bridge light up at dusk.",
        "old-bridge-winter": "The bridge under snow, January.",
        "old-bridge-arch": "Radoje's mark on the keystone of the arch.",
        "fortress-hill": "The fortress on Kamenik and the path leading up.",
        "fortress-gate": "The Linden Gate with the town's coat of arms.",
        "fortress-walls": "Walls and towers at sunset.",
        "fortress-view": "The view from the walls over town and river.",
        "church-st-george": "St George's Church with its bell tower and dome.",
        "church-bells": "The bells in the tower; the largest weighs three tonnes.",
        "church-fresco": "Frescoes under the vault, restored in the 1950s.",
        "church-winter": "The church on Christmas Eve.",
        "clock-tower": "The Clock Tower of 1789.",
        "clock-face": "The dial with Roman numerals.",
        "clock-tower-night": "The lit clock can be seen from all over the valley.",
        "park-alley": "The linden avenue in Jelenak Park.",
        "park-pond": "The pond with ducks and a willow.",
        "park-autumn": "The avenue in October.",
        "park-bandstand": "The bandstand, Sundays at eleven.",
        "river-banks": "The Srebrna below the town in summer.",
        "river-boats": "Rowing boats in the early evening.",
        "river-pier": "An angler on the wooden pier.",
        "river-mist": "Morning mist over the river.",
        "market-square": "The square with the fountain on market day.",
        "market-stalls": "Stalls with striped awnings.",
        "market-fruit": "Fruit from the gardens below Kamenik.",
        "market-cheese": "Cheese and kajmak in the dairy hall.",
        "market-honey": "Linden honey in jars with red lids.",
        "museum-building": "The old grammar school of 1902.",
        "museum-hall": "The hall of the permanent exhibition.",
        "museum-pottery": "Pottery from the Neolithic settlement of Gradina.",
        "museum-old-map": "The town plan of 1890.",
        "people-jelena": "Jelena Đurić, self-portrait of 1934.",
        "linden-trees": "Lindens in bloom at the end of June.",
        "linden-lanterns": "Lanterns over the square during the Linden Days.",
        "linden-stage": "Tamburica players on the stage below the Clock Tower.",
        "linden-dance": "The great kolo in the park.",
        "linden-fireworks": "Fireworks over the Srebrna.",
        "people-radoje": "Master builder Radoje Kovač, as tradition pictures him.",
        "people-djordje": "The clockmaker Đorđe Žarković.",
        "people-milos": "The poet Miloš Šćekić.",
        "people-ana": "Granny Ana Petrović in her kitchen.",
        "food-trout": "Grilled trout with lemon.",
        "food-gibanica": "Gibanica fresh from a home oven.",
        "food-kajmak": "Young kajmak with flatbread.",
        "food-honey": "Linden honey.",
        "food-cherry-pie": "Sour cherry pie.",
        "food-ajvar": "Ajvar and roasted peppers.",
    },
}
