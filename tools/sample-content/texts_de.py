"""German texts of the sample guide."""

TEXTS = {
    "app": "Lipograd",
    "toast": "Drücken Sie noch einmal Zurück, um den Stadtführer zu schließen.",
    "model-header": "Uhrturm in 3D",

    "tiles": {
        "bridge": "Alte~Brücke",
        "fortress": "Festung~Kamenik",
        "church": "Georgs-~kirche",
        "clock": "Uhrturm",
        "market": "Grüner~Markt",
        "museum": "Heimat-~museum",
        "park": "Park~Jelenak",
        "river": "Fluss~Srebrna",
        "festivals": "Feste",
        "food": "Essen und~Trinken",
        "people": "Berühmte~Leute",
        "history": "Geschichte",
        "sights": "Alle Sehens-~würdigkeiten",
        "walks": "Spaziergänge~(serbisch)",
        "model": "Uhrturm~in 3D",
        "gallery": "Stadt-~galerie",
    },

    "lists": {
        "sights": ("Sehenswürdigkeiten", {
            "old-bridge": "Alte Brücke~ein Steinbogen von 1578",
            "fortress": "Festung Kamenik~auf dem Hügel über der Stadt",
            "church": "Georgskirche~Glockenturm und Fresken",
            "clock-tower": "Uhrturm~sein Uhrwerk stammt von 1789",
            "museum": "Heimatmuseum~Sammlungen und Galerie",
            "park": "Park Jelenak~Lindenallee und Teich",
            "river": "Fluss Srebrna~Ufer, Boote und Forellen",
            "spring": "Quelle der Srebrna~Seite nur auf Serbisch",
        }),
        "food": ("Essen und Trinken", {
            "trout": "Srebrna-Forelle~vom Grill, mit Knoblauch",
            "gibanica": "Gibanica aus Lipograd~Käse-Kajmak-Pastete",
            "kajmak": "Junger Kajmak~aus den Dörfern am Kamenik",
            "honey": "Lindenhonig~das Gold der Imker",
            "cherry-pie": "Sauerkirschkuchen~nach Oma Anas Rezept",
            "ajvar": "Ajvar~der Herbst im Glas",
            "market": "Alles das auf dem Grünen Markt",
        }),
        "people": ("Berühmte Leute", {
            "radoje": "Baumeister Radoje Kovač~Erbauer der Alten Brücke",
            "djordje": "Đorđe Žarković~Uhrmacher (1751–1822)",
            "jelena": "Jelena Đurić~Malerin (1898–1979)",
            "milos": "Miloš Šćekić~Dichter der Srebrna (1921–1994)",
            "ana": "Oma Ana Petrović~Hüterin der Rezepte",
        }),
        "festivals": ("Feste", {
            "linden-days": "Lindentage~Ende Juni",
            "river-night": "Nacht an der Srebrna~August, Laternen auf dem Wasser",
            "fortress-summer": "Sommer auf dem Kamenik~Konzerte in der Festung",
            "st-george": "Georgstag~Fest der Stadt, 6. Mai",
            "winter-fair": "Wintermarkt~im Dezember auf dem Markt",
            "festival-photos": "Fotos~von den Lindentagen",
        }),
        "languages": ("Sprache", {
            "rs": "Srpski~Serbisch",
            "en": "English~Englisch",
            "de": "Deutsch",
        }),
    },

    "info": {
        "old-bridge": ("Alte Brücke", "Die Alte Brücke über die Srebrna",
                       "[size=44][b]Ein Steinbogen, älter als vier Jahrhunderte[/b][/size]\n\n"
                       "Die Alte Brücke ist das Herz von Lipograd. Baumeister [b]Radoje Kovač[/b] errichtete sie "
                       "zwischen 1573 und 1578 aus weißem Stein, der unterhalb des Kamenik gebrochen wurde. Ihr "
                       "einziger Bogen spannt sich über siebenundzwanzig Meter und steigt zwölf Meter über das "
                       "Wasser, sodass Brücke und Spiegelbild an ruhigen Tagen einen fast vollkommenen Kreis bilden.\n\n"
                       "Radojes Zeichen, ein in einen Kreis gemeißelter Stern, ist am Schlussstein noch heute zu "
                       "sehen. Die Brücke überstand das große Hochwasser von 1896, das alle Holzbrücken im Tal "
                       "mitriss. [i]Verliebte Paare binden ein grünes Band aus Lindenblättern an die Brüstung, das "
                       "soll Glück bringen.[/i]\n\n"
                       "[color=#1A6E7E]Den schönsten Blick hat man in der Dämmerung vom linken Ufer, wenn die "
                       "Laternen angehen.[/color]"),
        "fortress": ("Festung Kamenik", "Festung Kamenik",
                     "[size=44][b]Wache über dem Tal der Srebrna[/b][/size]\n\n"
                     "Auf dem Kalksteinhügel Kamenik, hundertzwanzig Meter über der Stadt, steht eine Festung, "
                     "deren älteste Mauern aus dem vierzehnten Jahrhundert stammen. Die Osmanen fügten im "
                     "sechzehnten Jahrhundert Türme hinzu, die Österreicher im achtzehnten die sternförmigen "
                     "Bastionen, die man vom Aussichtspunkt noch gut erkennt.\n\n"
                     "Man betritt sie durch das [b]Lindentor[/b], über dem das Stadtwappen mit dem Lindenblatt "
                     "prangt. In der Oberstadt sind der Brunnen, das Pulvermagazin und der Große Turm erhalten, von "
                     "dessen Spitze man das ganze Tal bis zur Quelle der Srebrna überblickt.\n\n"
                     "[i]Im Sommer finden im Hof die Konzerte „Sommer auf dem Kamenik“ statt.[/i] "
                     "[color=#9C3B2A]Die Festung ist täglich von 8 bis 20 Uhr geöffnet, der Eintritt ist frei.[/color]"),
        "church": ("Georgskirche", "Die Kirche des heiligen Georg",
                   "[size=44][b]Ein Glockenturm, den man bis zur Quelle hört[/b][/size]\n\n"
                   "Die Georgskirche wurde von 1836 bis 1841 mit dem Geld der Zünfte von Lipograd erbaut. Sie hat "
                   "eine Kuppel auf hohem Tambour und einen Glockenturm mit drei Glocken; die größte wiegt drei "
                   "Tonnen, wurde 1922 gegossen und läutet am Georgstag, dem Fest der Stadt.\n\n"
                   "Im Inneren leuchten Fresken auf blauem Grund mit goldenen Sternen. Die Malerin "
                   "[b]Jelena Đurić[/b] restaurierte sie in den 1950er-Jahren und achtete darauf, jede Spur der "
                   "alten Meister zu bewahren.\n\n"
                   "[i]Die Kirche ist täglich außerhalb der Gottesdienste für Besucher geöffnet.[/i] "
                   "[color=#1A6E7E]Bitte verhalten Sie sich ruhig und kleiden Sie sich angemessen.[/color]"),
        "clock-tower": ("Uhrturm", "Der Uhrturm",
                        "[size=44][b]Eine Stadt, die nach ihrer Uhr lebt[/b][/size]\n\n"
                        "Der Uhrturm wurde 1789 an der Stelle eines älteren hölzernen Wachturms gebaut. Er ist "
                        "vierundzwanzig Meter hoch, und sechsundneunzig Steinstufen führen hinauf zur Galerie unter "
                        "dem Dach. Das Uhrwerk schuf der Lipograder Meister [b]Đorđe Žarković[/b]; das große "
                        "Zifferblatt mit römischen Ziffern kam nach der Erneuerung von 1889 hinzu.\n\n"
                        "Die Uhr schlägt jede volle Stunde, und mittags und um Mitternacht schlägt die Glocke "
                        "zwölfmal, langsamer als sonst. [i]Man sagt, Žarković habe den Mittagsschlag absichtlich "
                        "verlangsamt, damit die Marktleute ihre Waren in Ruhe einpacken konnten.[/i]\n\n"
                        "[color=#9C3B2A]Den Turm können Sie auch in 3D ansehen: Tippen Sie auf die Würfel-Taste "
                        "in der unteren Leiste.[/color]"),
        "park": ("Park Jelenak", "Park Jelenak",
                 "[size=44][b]Der grüne Salon von Lipograd[/b][/size]\n\n"
                 "Der Park Jelenak wurde in den 1890er-Jahren auf dem Gelände eines alten Hirschgeheges angelegt, "
                 "dem er seinen Namen verdankt. Durch den Park führt eine [b]Lindenallee[/b] mit "
                 "hundertzwanzig Bäumen, und in seiner Mitte liegt ein Teich mit Enten und einer Trauerweide.\n\n"
                 "Jeden Sonntag um elf Uhr spielt im Musikpavillon die städtische Blaskapelle, so wie vor hundert "
                 "Jahren. [i]Im Herbst wird die Allee golden, und Kinder sammeln Kastanien am Eingang an der "
                 "Parkstraße.[/i]\n\n"
                 "[color=#1A6E7E]Der Park ist Tag und Nacht geöffnet; Hunde an der Leine sind willkommen.[/color]"),
        "river": ("Fluss Srebrna", "Die Srebrna",
                  "[size=44][b]Der Fluss, an dem man die Stadt erkennt[/b][/size]\n\n"
                  "Die Srebrna entspringt sechs Kilometer flussaufwärts unter einer Felswand im Buchenwald und "
                  "fließt kalt und glasklar durch Lipograd. Ihr Name, der Silberfluss, kommt vom Glitzern der "
                  "Fische in der Sonne: Hier leben Bachforelle und Äsche, geangelt werden darf nur mit "
                  "Erlaubnisschein und nach dem Grundsatz „fangen und freilassen“.\n\n"
                  "Im Sommer baden die Einheimischen am Kiesstrand [b]Peščara[/b], und am Ufer kann man "
                  "Ruderboote mieten. [i]Im August, in der Nacht an der Srebrna, treiben tausend brennende "
                  "Laternen flussabwärts.[/i]\n\n"
                  "[color=#9C3B2A]Vorsicht: Auch im Hochsommer ist das Wasser kalt, etwa sechzehn Grad.[/color]"),
    },

    "infoAlt": {
        "history": ("Geschichte", [
            "Lipograd wird 1381 zum ersten Mal erwähnt, in der Urkunde, die der Siedlung unter dem Kamenik das "
            "Marktrecht verlieh. Den Namen verdankt die Stadt den Linden rund um den Platz; der Stadtplan von "
            "1890 zeigt dasselbe Straßennetz, durch das man heute noch spaziert.",
            "Im sechzehnten Jahrhundert baute Baumeister Radoje Kovač die steinerne Brücke über die Srebrna. Der "
            "Sage nach wählte er fünf Jahre lang den Stein aus und setzte keinen Block, bevor er ihn nicht "
            "dreimal mit eigenen Händen umgedreht hatte.",
            "Die Festung wechselte oft den Herrn: serbische Fürsten, die Osmanen, dann die Österreicher. Jeder "
            "baute etwas dazu, und so sind ihre Mauern heute ein Lehrbuch der Baukunst vom Mittelalter bis ins "
            "achtzehnte Jahrhundert.",
            "1789 bekam die Stadt ihren Uhrturm; die Uhr baute Đorđe Žarković, ein Schmiedesohn, der sein "
            "Handwerk in Wien gelernt hatte. Seitdem sagt man in Lipograd, zu spät komme nur, wer nie nach oben "
            "schaut.",
            "Das zwanzigste Jahrhundert brachte ein Gymnasium, einen Bahnhof und die ersten Fabriken am "
            "Unterlauf des Flusses. Der Dichter Miloš Šćekić besang diese Stadt in seinem Gedichtband „Lieder "
            "von der Srebrna“, den Schüler bis heute auswendig lernen.",
            "Heute hat Lipograd etwa achtzehntausend Einwohner. Es lebt vom Tourismus, von Obst und Honig und "
            "von den Menschen, die nach dem Studium heimkehren, denn, wie man hier sagt, unter einer Linde denkt "
            "es sich am besten.",
        ]),
        "cuisine": ("Küche von Lipograd", [
            "Jahrzehntelang schrieb Oma Ana Petrović die Rezepte von Lipograd auf. Ihr Heft mit mehr als "
            "dreihundert Rezepten liegt im Heimatmuseum, und Köche aus der ganzen Gegend schlagen bis heute "
            "darin nach.",
            "Die Srebrna-Forelle wird über Holzkohle gegrillt, mit Knoblauch und Petersilie gefüllt und mit "
            "Kartoffeln und Zitrone serviert. Am besten schmeckt sie in den Gaststätten am Fluss, wo der Fisch "
            "direkt aus der Zucht an der Quelle kommt.",
            "Die Gibanica aus Lipograd besteht aus hausgemachten Teigblättern, Käse und Kajmak in sechs "
            "Schichten. Man isst sie warm mit Joghurt, und am Georgstag gibt es kein Haus, in dem sie nicht "
            "gebacken wird.",
            "Jungen Kajmak bringen die Bäuerinnen aus den Dörfern unter dem Kamenik auf den Markt. Er wird von "
            "abgekochter Milch abgeschöpft und in kleinen Holzbottichen gesalzen; junger Kajmak ist mild und "
            "süßlich, alter scharf und gelb.",
            "Der Lindenhonig ist der Stolz der Stadt. Wenn Ende Juni die Linden blühen, stellen die Imker ihre "
            "Bienenstöcke in den Park und entlang der Alleen, und der Honig aus dieser Zeit ist hell, duftend "
            "und leicht bitter.",
            "Sauerkirschkuchen wird im Sommer gebacken, wenn die Kirschen in den Gärten rot werden. Oma Ana "
            "sagte immer, der Teig müsse so dünn ausgezogen werden, dass man durch ihn Zeitung lesen könne.",
            "Ajvar wird im Herbst gekocht, in den Höfen, in großen Töpfen über offenem Feuer. Die Paprika "
            "werden geröstet, geschält und stundenlang gerührt, und der Duft zieht durch die ganze Straße.",
        ]),
    },

    "infoFinal": {
        "market": ("Grüner Markt", [
            ("[b]Ein Markt, älter als die Brücke[/b]\nDen Grünen Markt gibt es seit 1381, als Lipograd das "
             "Marktrecht erhielt. Stände mit gestreiften Markisen stehen seit mehr als sechs Jahrhunderten an "
             "derselben Stelle rund um den Brunnen.",
             "[i]Markttage sind Dienstag, Freitag und Samstag, von 6 bis 13 Uhr.[/i] Am lebhaftesten ist es am "
             "Samstagvormittag, wenn auch die Bauern aus den umliegenden Dörfern kommen."),
            ("[b]Käse, Kajmak und alles, was unter dem Kamenik wächst[/b]\nIn der Milchhalle gibt es frischen "
             "Käse, Kajmak und Molkenkäse. Die Bäuerinnen lassen Sie gern probieren, bevor Sie kaufen.",
             "[color=#1A6E7E]Tipp: Bringen Sie eine Stofftasche mit; die Händler schätzen das und legen oft "
             "einen Apfel dazu.[/color]"),
            ("[b]Lindenhonig[/b]\nDie Imker vom Kamenik verkaufen Linden-, Wiesen- und Akazienhonig, im Juni "
             "auch frische Lindenblüten für Tee. [size=40]Ein Kilogramm-Glas kostet etwa achthundert "
             "Dinar.[/size]", ""),
            ("", "[i]Im Dezember wird der Markt zum Wintermarkt: Glühwein, Lebkuchen und Holzspielzeug, und "
              "abends eine Eisbahn rund um den Brunnen.[/i]"),
        ]),
        "museum": ("Heimatmuseum", [
            ("[b]Ein Museum im alten Gymnasium[/b]\nDas Heimatmuseum befindet sich im Gymnasium von 1902, mit "
             "Säulen und der Inschrift MVSEVM über dem Eingang. Im Erdgeschoss zeigt die Dauerausstellung die "
             "Geschichte der Stadt, im Obergeschoss liegt die Galerie.",
             "[i]Das Museum ist von Dienstag bis Sonntag von 10 bis 18 Uhr geöffnet.[/i] Erwachsene zahlen "
             "dreihundert Dinar, Kinder haben freien Eintritt."),
            ("[b]Die Erde erinnert sich[/b]\nDie archäologische Sammlung bewahrt Gefäße aus der "
             "jungsteinzeitlichen Siedlung Gradina, mehr als siebentausend Jahre alt, und römische Münzen aus "
             "dem Flussbett der Srebrna.",
             "Im selben Saal hängt der Stadtplan von 1890 mit den Bastionen der Festung und dem alten Lauf des "
             "Flusses."),
            ("[b]Galerie Jelena Đurić[/b]\nDie Malerin Jelena Đurić hinterließ der Stadt mehr als zweihundert "
             "Werke: Porträts, Landschaften an der Srebrna und Skizzen der Fresken in der Georgskirche.",
             "[color=#9C3B2A]Tippen Sie auf ein Bild, um es in der Galerie zu öffnen und zu vergrößern.[/color]"),
            ("[size=40]Jeden ersten Samstag im Monat gibt es eine kostenlose Führung durch das Museum.[/size]", ""),
        ]),
        "linden-days": ("Lindentage", [
            ("[b]Wenn die Linden blühen[/b]\nEnde Juni, wenn die Linden der Allee blühen und die ganze Stadt "
             "nach ihnen duftet, feiert Lipograd die Lindentage. Das Fest dauert drei Tage und beginnt mit einem "
             "Umzug von der Brücke zum Platz.",
             "[i]Auf dem Platz wird Lindenblütentee ausgeschenkt, und die Imker verteilen Honig löffelweise.[/i]"),
            ("[b]Musik von der Bühne am Platz[/b]\nJeden Abend spielen Tamburica-Kapellen aus der ganzen Gegend "
             "auf der Bühne unter dem Uhrturm, und der letzte Abend gehört der städtischen Blaskapelle.", ""),
            ("[b]Kolo um die Linde[/b]\nAm Samstagnachmittag tanzt man einen großen Kolo, den Reigen, um die "
             "älteste Linde im Park. Jeder darf mitmachen, und die Älteren bringen den Jüngeren geduldig die "
             "Schritte bei.",
             "[color=#1A6E7E]Der Kolo beginnt um 17 Uhr; bequeme Schuhe sind empfehlenswert.[/color]"),
            ("[size=40][b]Feuerwerk über der Srebrna[/b][/size]\nDas Fest endet mit einem Feuerwerk über dem "
             "Fluss, das man am schönsten von der Alten Brücke aus sieht.",
             "Nach dem Feuerwerk spielt die Stadtkapelle bis Mitternacht, und die letzten Laternen werden aufs "
             "Wasser gesetzt."),
        ]),
    },

    "galleries": {
        "gallery-town": "Lipograd in Bildern",
        "gallery-bridge": "Alte Brücke",
        "gallery-fortress": "Festung Kamenik",
        "gallery-church": "Georgskirche",
        "gallery-clock-tower": "Uhrturm",
        "gallery-park": "Park Jelenak",
        "gallery-river": "Fluss Srebrna",
        "gallery-market": "Grüner Markt",
        "gallery-museum": "Heimatmuseum",
        "gallery-linden-days": "Lindentage",
    },

    "captions": {
        "town-map": "Stadtplan von Lipograd mit den wichtigsten Sehenswürdigkeiten.",
        "town-panorama": "Lipograd vom Fluss aus: Kirche, Uhrturm und die Festung auf dem Hügel.",
        "town-skyline-dusk": "Die Stadt in der Dämmerung, wenn die ersten Lichter angehen.",
        "town-main-street": "Die Hauptstraße führt geradewegs zum Uhrturm.",
        "town-rooftops": "Dächer der Altstadt, vom Kamenik aus gesehen.",
        "old-bridge": "Die Alte Brücke zur Mittagszeit; Bogen und Spiegelbild bilden einen Kreis.",
        "old-bridge-sunset": "Die Brücke bei Sonnenuntergang, vom linken Ufer.",
        "old-bridge-night": "In der Dämmerung gehen die Laternen auf der Brücke an.",
        "old-bridge-winter": "Die Brücke im Schnee, Januar.",
        "old-bridge-arch": "Radojes Zeichen am Schlussstein des Bogens.",
        "fortress-hill": "Die Festung auf dem Kamenik und der Weg hinauf.",
        "fortress-gate": "Das Lindentor mit dem Stadtwappen.",
        "fortress-walls": "Mauern und Türme im Abendlicht.",
        "fortress-view": "Blick von den Mauern über Stadt und Fluss.",
        "church-st-george": "Die Georgskirche mit Glockenturm und Kuppel.",
        "church-bells": "Die Glocken im Turm; die größte wiegt drei Tonnen.",
        "church-fresco": "Fresken unter dem Gewölbe, in den 1950er-Jahren restauriert.",
        "church-winter": "Die Kirche am Heiligen Abend.",
        "clock-tower": "Der Uhrturm von 1789.",
        "clock-face": "Das Zifferblatt mit römischen Ziffern.",
        "clock-tower-night": "Die beleuchtete Uhr sieht man im ganzen Tal.",
        "park-alley": "Die Lindenallee im Park Jelenak.",
        "park-pond": "Der Teich mit Enten und einer Weide.",
        "park-autumn": "Die Allee im Oktober.",
        "park-bandstand": "Der Musikpavillon, sonntags um elf.",
        "river-banks": "Die Srebrna unterhalb der Stadt im Sommer.",
        "river-boats": "Ruderboote am frühen Abend.",
        "river-pier": "Ein Angler auf dem hölzernen Steg.",
        "river-mist": "Morgennebel über dem Fluss.",
        "market-square": "Der Platz mit dem Brunnen am Markttag.",
        "market-stalls": "Stände mit gestreiften Markisen.",
        "market-fruit": "Obst aus den Gärten unter dem Kamenik.",
        "market-cheese": "Käse und Kajmak in der Milchhalle.",
        "market-honey": "Lindenhonig in Gläsern mit roten Deckeln.",
        "museum-building": "Das alte Gymnasium von 1902.",
        "museum-hall": "Der Saal der Dauerausstellung.",
        "museum-pottery": "Gefäße aus der jungsteinzeitlichen Siedlung Gradina.",
        "museum-old-map": "Der Stadtplan von 1890.",
        "people-jelena": "Jelena Đurić, Selbstbildnis von 1934.",
        "linden-trees": "Blühende Linden Ende Juni.",
        "linden-lanterns": "Laternen über dem Platz an den Lindentagen.",
        "linden-stage": "Tamburica-Musiker auf der Bühne unter dem Uhrturm.",
        "linden-dance": "Der große Kolo im Park.",
        "linden-fireworks": "Feuerwerk über der Srebrna.",
        "people-radoje": "Baumeister Radoje Kovač, wie ihn die Überlieferung zeigt.",
        "people-djordje": "Der Uhrmacher Đorđe Žarković.",
        "people-milos": "Der Dichter Miloš Šćekić.",
        "people-ana": "Oma Ana Petrović in ihrer Küche.",
        "food-trout": "Gegrillte Forelle mit Zitrone.",
        "food-gibanica": "Gibanica frisch aus dem Ofen.",
        "food-kajmak": "Junger Kajmak mit Fladenbrot.",
        "food-honey": "Lindenhonig.",
        "food-cherry-pie": "Sauerkirschkuchen.",
        "food-ajvar": "Ajvar und geröstete Paprika.",
    },
}
