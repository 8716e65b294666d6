"""Serbian (Latin script) texts of the sample guide: the default language."""

TEXTS = {
    "app": "Lipograd",
    "toast": "Pritisnite još jednom Nazad da biste zatvorili vodič.",
    "model-header": "Sahat-kula u 3D",

    # "~" marks where a caption may break; tiles get a real line break.
    "tiles": {
        "bridge": "Stari~most",
        "fortress": "Tvrđava~Kamenik",
        "church": "Crkva~Sv. Đorđa",
        "clock": "Sahat-kula",
        "market": "Zelena~pijaca",
        "museum": "Zavičajni~muzej",
        "park": "Park~Jelenak",
        "river": "Reka~Srebrna",
        "festivals": "Festivali",
        "food": "Hrana~i piće",
        "people": "Znameniti~ljudi",
        "history": "Istorija",
        "sights": "Sve~znamenitosti",
        "walks": "Šetnje",
        "model": "Sahat-kula~u 3D",
        "gallery": "Galerija~grada",
    },

    "lists": {
        "sights": ("Znamenitosti", {
            "old-bridge": "Stari most~kameni luk iz 1578.",
            "fortress": "Tvrđava Kamenik~na brdu iznad grada",
            "church": "Crkva Svetog Đorđa~zvonik i freske",
            "clock-tower": "Sahat-kula~časovnik iz 1789.",
            "museum": "Zavičajni muzej~zbirke i galerija",
            "park": "Park Jelenak~lipova aleja i jezerce",
            "river": "Reka Srebrna~obale, čamci, pastrmka",
            "spring": "Vrelo Srebrne~izvor u bukovoj šumi",
        }),
        "food": ("Hrana i piće", {
            "trout": "Srebrnačka pastrmka~sa žara, uz beli luk",
            "gibanica": "Lipogradska gibanica~sa sirom i kajmakom",
            "kajmak": "Mladi kajmak~sa sela ispod Kamenika",
            "honey": "Lipov med~zlato lipogradskih pčelara",
            "cherry-pie": "Pita sa višnjama~po receptu bake Ane",
            "ajvar": "Ajvar~jesen u tegli",
            "market": "Sve to na Zelenoj pijaci",
        }),
        "people": ("Znameniti ljudi", {
            "radoje": "Neimar Radoje Kovač~graditelj Starog mosta",
            "djordje": "Đorđe Žarković~časovničar (1751–1822)",
            "jelena": "Jelena Đurić~slikarka (1898–1979)",
            "milos": "Miloš Šćekić~pesnik Srebrne (1921–1994)",
            "ana": "Baka Ana Petrović~čuvarka recepata",
        }),
        "festivals": ("Festivali", {
            "linden-days": "Lipovi dani~kraj juna",
            "river-night": "Noć na Srebrnoj~avgust, lampioni na vodi",
            "fortress-summer": "Leto na Kameniku~koncerti u tvrđavi",
            "st-george": "Đurđevdan~slava grada, 6. maj",
            "winter-fair": "Zimski vašar~decembar na pijaci",
            "festival-photos": "Fotografije~sa Lipovih dana",
        }),
        "languages": ("Jezik", {
            "rs": "Srpski~latinica",
            "en": "English~engleski",
            "de": "Deutsch~nemački",
        }),
        "walks": ("Šetnje", {
            "river-walk": "Šetnja uz Srebrnu~4 km, lako",
            "fortress-climb": "Uspon na Kamenik~1,5 km, strmo",
            "spring-trail": "Staza do vrela~6 km kroz bukovu šumu",
            "masters-path": "Stazom neimara~od mosta do kamenoloma",
            "linden-alley": "Lipovom alejom~kroz park Jelenak",
            "town-map": "Plan grada",
        }),
    },

    "info": {
        "old-bridge": ("Stari most", "Stari most na Srebrnoj",
                       "[size=44][b]Kameni luk star više od četiri veka[/b][/size]\n\n"
                       "Stari most je srce Lipograda. Sagradio ga je neimar [b]Radoje Kovač[/b] između 1573. i 1578. "
                       "godine, od belog kamena iz kamenoloma pod Kamenikom. Jedan jedini luk raspona dvadeset sedam "
                       "metara podiže se dvanaest metara iznad vode, pa se most i njegov odraz u mirnoj reci spajaju "
                       "u gotovo savršen krug.\n\n"
                       "Na temenom kamenu luka i danas se vidi Radojev znak, zvezda urezana u krug. Most je preživeo "
                       "veliku poplavu 1896. godine, kada je voda odnela sve drvene mostove u dolini. "
                       "[i]Zaljubljeni parovi vezuju na ogradu zelenu traku od lipovog lišća, za sreću.[/i]\n\n"
                       "[color=#1A6E7E]Najlepši pogled na most je sa leve obale, u suton, kada se upale fenjeri.[/color]"),
        "fortress": ("Tvrđava Kamenik", "Tvrđava Kamenik",
                     "[size=44][b]Straža nad dolinom Srebrne[/b][/size]\n\n"
                     "Na krečnjačkom brdu Kamenik, sto dvadeset metara iznad grada, stoji tvrđava čiji su najstariji "
                     "bedemi iz četrnaestog veka. Turci su je u šesnaestom veku proširili kulama, a Austrijanci su u "
                     "osamnaestom dodali bastione u obliku zvezde, koji se i danas jasno vide sa vidikovca.\n\n"
                     "U grad se ulazi kroz [b]Lipovu kapiju[/b], nad kojom stoji grb sa lipovim listom. U gornjem "
                     "gradu su sačuvani bunar, barutana i Velika kula, sa čijeg se vrha vidi cela dolina, sve do "
                     "vrela Srebrne.\n\n"
                     "[i]Leti se u dvorištu tvrđave održavaju koncerti „Leto na Kameniku”.[/i] "
                     "[color=#9C3B2A]Tvrđava je otvorena svakog dana od 8 do 20 časova, ulaz je slobodan.[/color]"),
        "church": ("Crkva Svetog Đorđa", "Crkva Svetog Đorđa",
                   "[size=44][b]Zvonik koji se čuje do vrela[/b][/size]\n\n"
                   "Crkva Svetog Đorđa podignuta je od 1836. do 1841. godine, novcem lipogradskih esnafa. Ima kupolu "
                   "na visokom tamburu i zvonik sa tri zvona; najveće, teško tri tone, izliveno je 1922. godine i "
                   "zvoni na Đurđevdan, slavu grada.\n\n"
                   "Unutrašnjost krase freske na plavoj pozadini sa zlatnim zvezdama. Obnovila ih je slikarka "
                   "[b]Jelena Đurić[/b] pedesetih godina dvadesetog veka, pazeći da sačuva svaki trag starih majstora.\n\n"
                   "[i]Crkva je otvorena za posetioce svakog dana osim za vreme bogosluženja.[/i] "
                   "[color=#1A6E7E]Molimo vas da u crkvi budete tihi i pristojno odeveni.[/color]"),
        "clock-tower": ("Sahat-kula", "Sahat-kula",
                        "[size=44][b]Grad koji živi po njenom satu[/b][/size]\n\n"
                        "Sahat-kula je sagrađena 1789. godine na mestu starije drvene osmatračnice. Visoka je dvadeset "
                        "četiri metra, a do galerije ispod krova vodi devedeset šest kamenih stepenika. Časovni "
                        "mehanizam izradio je lipogradski majstor [b]Đorđe Žarković[/b], a veliki brojčanik sa "
                        "rimskim brojevima postavljen je posle obnove 1889. godine.\n\n"
                        "Sat otkucava pune sate, a u podne i ponoć zvono udara dvanaest puta, sporije nego inače. "
                        "[i]Kažu da je Žarković namerno usporio podnevni otkucaj, da bi pijačari stigli da spakuju "
                        "robu.[/i]\n\n"
                        "[color=#9C3B2A]Kulu možete razgledati i u 3D: dodirnite dugme sa kockom u donjoj traci.[/color]"),
        "park": ("Park Jelenak", "Park Jelenak",
                 "[size=44][b]Zeleni salon Lipograda[/b][/size]\n\n"
                 "Park Jelenak uređen je devedesetih godina devetnaestog veka na mestu starog jelenskog zabrana, po "
                 "kome je dobio ime. Kroz park vodi [b]lipova aleja[/b] od stotinu i dvadeset stabala, a u njegovom "
                 "srcu je jezerce sa patkama i vrbom žalosnicom.\n\n"
                 "Nedeljom u jedanaest sati u muzičkom paviljonu svira gradski duvački orkestar, kao i pre sto "
                 "godina. [i]U jesen aleja postaje zlatna, a deca skupljaju kestenje kod ulaza iz Parkovske "
                 "ulice.[/i]\n\n"
                 "[color=#1A6E7E]Park je otvoren danonoćno; psi su dobrodošli na povocu.[/color]"),
        "river": ("Reka Srebrna", "Reka Srebrna",
                  "[size=44][b]Reka po kojoj se grad prepoznaje[/b][/size]\n\n"
                  "Srebrna izvire šest kilometara uzvodno, ispod stene u bukovoj šumi, i kroz Lipograd teče "
                  "hladna i bistra kao staklo. Ime je dobila po odsjaju ribe na suncu: u njoj žive potočna "
                  "pastrmka i lipljen, a ribolov je dozvoljen samo uz dozvolu i po načelu „uhvati i pusti”.\n\n"
                  "Leti se meštani kupaju na šljunkovitoj plaži [b]Peščara[/b], a uz obalu se iznajmljuju čamci "
                  "na vesla. [i]U avgustu, za Noć na Srebrnoj, niz reku plovi hiljadu upaljenih lampiona.[/i]\n\n"
                  "[color=#9C3B2A]Pazite: voda je i usred leta hladna, oko šesnaest stepeni.[/color]"),
        "spring": ("Vrelo Srebrne", "Vrelo Srebrne",
                   "[size=44][b]Gde reka izlazi iz kamena[/b][/size]\n\n"
                   "Šest kilometara uzvodno od grada, u dubokoj bukovoj šumi, Srebrna izbija iz pećine ispod "
                   "krečnjačke stene. Vrelo nikada ne presušuje: i usred najsušnijeg leta iz njega istekne više od "
                   "sto litara vode u sekundi.\n\n"
                   "Do vrela vodi obeležena staza koja počinje kod Starog mosta i prati levu obalu reke. Usput su "
                   "klupe, izvor pitke vode i vidikovac nad kanjonom. [i]Pećina je zaštićena; u nju se ne ulazi "
                   "bez vodiča.[/i]\n\n"
                   "[color=#1A6E7E]Ova stranica postoji samo na srpskom jeziku.[/color]"),
    },

    "infoAlt": {
        "history": ("Istorija", [
            "Lipograd se prvi put pominje 1381. godine, u povelji kojom je naselje ispod Kamenika dobilo pravo da "
            "drži pijacu. Ime duguje lipama koje su rasle oko trga; stari plan varoši iz 1890. godine pokazuje "
            "istu mrežu ulica kojom se i danas šeta.",
            "U šesnaestom veku neimar Radoje Kovač sagradio je kameni most preko Srebrne. Predanje kaže da je "
            "pet godina birao kamen i da nijedan blok nije ugradio pre nego što ga je sam okrenuo tri puta.",
            "Tvrđava je menjala gospodare: srpsku vlastelu, Turke, pa Austrijance. Svako je dozidao ponešto, pa su "
            "bedemi danas pravi udžbenik graditeljstva od srednjeg veka do osamnaestog veka.",
            "Godine 1789. grad je dobio sahat-kulu, a njen časovnik izradio je Đorđe Žarković, sin kovača koji je "
            "zanat učio u Beču. Lipograđani od tada kažu da kasne samo oni koji ne gledaju gore.",
            "Dvadeseti vek doneo je gimnaziju, železničku stanicu i prve fabrike na donjem toku reke. Pesnik "
            "Miloš Šćekić opevao je taj grad u zbirci „Pesme sa Srebrne”, koju đaci i danas uče napamet.",
            "Danas Lipograd ima oko osamnaest hiljada stanovnika. Živi od turizma, voća i meda, i od ljudi koji "
            "se posle studija vraćaju kući, jer, kako se ovde kaže, ispod lipe se najbolje misli.",
        ]),
        "cuisine": ("Lipogradska kuhinja", [
            "Recepte lipogradske kuhinje decenijama je beležila baka Ana Petrović. Njena sveska sa više od tri "
            "stotine recepata čuva se u Zavičajnom muzeju, a kuvari iz celog kraja je i danas listaju.",
            "Srebrnačka pastrmka peče se na žaru, punjena belim lukom i peršunom, i služi sa krompirom i "
            "limunom. Najbolja je u kafanama uz reku, gde riba stiže pravo iz ribnjaka kod vrela.",
            "Lipogradska gibanica pravi se od domaćih kora, sira i kajmaka, u šest slojeva. Jede se topla, uz "
            "jogurt, a na Đurđevdan je nema kuće u kojoj se ne peče.",
            "Mladi kajmak donose domaćice sa sela ispod Kamenika. Skida se sa prokuvanog mleka i soli u drvenim "
            "kačicama; mladi je blag i slatkast, a stari ljut i žut.",
            "Lipov med je ponos grada. Kada krajem juna procvetaju lipe, pčelari sele košnice u park i duž aleja, "
            "a med koji tada nastane svetao je, mirisan i pomalo gorak.",
            "Pita sa višnjama peče se leti, kada višnje u baštama pocrvene. Baka Ana je govorila da se kora mora "
            "razvući tako tanko da se kroz nju čitaju novine.",
            "Ajvar se kuva u jesen, u dvorištima, u velikim šerpama nad vatrom. Paprike se peku, ljušte i satima "
            "mešaju, a miris se širi celom ulicom.",
        ]),
    },

    "infoFinal": {
        "market": ("Zelena pijaca", [
            ("[b]Pijaca starija od mosta[/b]\nZelena pijaca postoji od 1381. godine, kada je Lipograd dobio "
             "povelju o pijačnom pravu. Tezge sa prugastim tendama stoje oko česme na istom mestu više od šest "
             "vekova.",
             "[i]Pijačni dani su utorak, petak i subota, od šest do trinaest časova.[/i] Najživlje je subotom "
             "pre podne, kada dolaze i domaćini sa okolnih sela."),
            ("[b]Sir, kajmak i sve što raste pod Kamenikom[/b]\nU mlečnom delu pijace prodaju se mladi sir, "
             "kajmak i urda. Domaćice rado daju da probate pre nego što kupite.",
             "[color=#1A6E7E]Savet: ponesite platnenu torbu; trgovci je cene i obično dodaju koju jabuku.[/color]"),
            ("[b]Lipov med[/b]\nPčelari sa Kamenika prodaju lipov, livadski i bagremov med, a u junu i sveže "
             "lipovo cveće za čaj. [size=40]Tegla od kilograma košta oko osamsto dinara.[/size]", ""),
            ("", "[i]U decembru se pijaca pretvara u Zimski vašar: kuvano vino, medenjaci i drvene igračke, a "
              "uveče klizalište oko česme.[/i]"),
        ]),
        "museum": ("Zavičajni muzej", [
            ("[b]Muzej u zgradi stare gimnazije[/b]\nZavičajni muzej smešten je u zgradi gimnazije iz 1902. "
             "godine, sa stubovima i natpisom MVSEVM iznad ulaza. U prizemlju je stalna postavka o istoriji "
             "grada, a na spratu galerija.",
             "[i]Muzej radi od utorka do nedelje, od 10 do 18 časova.[/i] Ulaznica za odrasle košta "
             "trista dinara, a deca ulaze besplatno."),
            ("[b]Zemlja pamti[/b]\nArheološka zbirka čuva posuđe sa neolitskog naselja Gradina, staro više od "
             "sedam hiljada godina, i rimski novac iz korita Srebrne.",
             "U istoj sali izložen je i plan varoši iz 1890. godine, na kome se vide bastioni tvrđave i stara "
             "korita reke."),
            ("[b]Galerija Jelene Đurić[/b]\nSlikarka Jelena Đurić ostavila je gradu više od dve stotine slika: "
             "portrete, pejzaže Srebrne i skice fresaka iz crkve Svetog Đorđa.",
             "[color=#9C3B2A]Dodirnite sliku da je otvorite u galeriji i uvećate.[/color]"),
            ("[size=40]Svake prve subote u mesecu vodič vodi besplatnu turu kroz muzej.[/size]", ""),
        ]),
        "linden-days": ("Lipovi dani", [
            ("[b]Kada procvetaju lipe[/b]\nKrajem juna, kada lipe u aleji procvetaju i ceo grad zamiriše, "
             "Lipograd slavi Lipove dane. Festival traje tri dana i počinje svečanom povorkom od mosta do trga.",
             "[i]Na trgu se tada toči lipov čaj, a pčelari dele med na kašičicu.[/i]"),
            ("[b]Muzika sa bine na trgu[/b]\nSvake večeri na bini ispod sahat-kule sviraju tamburaški "
             "orkestri iz celog kraja, a poslednje veče je rezervisano za gradski duvački orkestar.", ""),
            ("[b]Kolo oko lipe[/b]\nU subotu posle podne igra se veliko kolo oko najstarije lipe u parku. "
             "Pridružiti se može svako, a stariji strpljivo uče mlađe korake.",
             "[color=#1A6E7E]Kolo počinje u 17 časova; ponesite udobne cipele.[/color]"),
            ("[size=40][b]Vatromet nad Srebrnom[/b][/size]\nFestival se završava vatrometom iznad reke, koji "
             "se najlepše vidi sa Starog mosta.",
             "Posle vatrometa gradska muzika svira do ponoći, a poslednji lampioni puštaju se niz vodu."),
        ]),
    },

    "galleries": {
        "gallery-town": "Lipograd u slikama",
        "gallery-bridge": "Stari most",
        "gallery-fortress": "Tvrđava Kamenik",
        "gallery-church": "Crkva Svetog Đorđa",
        "gallery-clock-tower": "Sahat-kula",
        "gallery-park": "Park Jelenak",
        "gallery-river": "Reka Srebrna",
        "gallery-spring": "Vrelo Srebrne",
        "gallery-market": "Zelena pijaca",
        "gallery-museum": "Zavičajni muzej",
        "gallery-linden-days": "Lipovi dani",
    },

    "captions": {
        "town-map": "Plan Lipograda sa glavnim znamenitostima.",
        "town-panorama": "Lipograd sa reke: crkva, sahat-kula i tvrđava na brdu.",
        "town-skyline-dusk": "Grad u sumrak, kada se pale prva svetla.",
        "town-main-street": "Glavna ulica vodi pravo do sahat-kule.",
        "town-rooftops": "Krovovi starog dela grada viđeni sa Kamenika.",
        "old-bridge": "Stari most u podne; luk i odraz čine krug.",
        "old-bridge-sunset": "Most u zalazak sunca, sa leve obale.",
        "old-bridge-night": "Fenjeri na mostu pale se u sumrak.",
        "old-bridge-winter": "Most pod snegom, januar.",
        "old-bridge-arch": "Radojev znak na temenom kamenu luka.",
        "fortress-hill": "Tvrđava na Kameniku i staza koja vodi gore.",
        "fortress-gate": "Lipova kapija sa grbom grada.",
        "fortress-walls": "Bedemi i kule u zalazak sunca.",
        "fortress-view": "Pogled sa bedema na grad i reku.",
        "church-st-george": "Crkva Svetog Đorđa sa zvonikom i kupolom.",
        "church-bells": "Zvona u zvoniku; najveće teži tri tone.",
        "church-fresco": "Freske pod svodom, obnovljene 1950-ih.",
        "church-winter": "Crkva na Badnje veče.",
        "clock-tower": "Sahat-kula iz 1789. godine.",
        "clock-face": "Brojčanik sa rimskim brojevima.",
        "clock-tower-night": "Osvetljen sat se vidi iz cele doline.",
        "park-alley": "Lipova aleja u parku Jelenak.",
        "park-pond": "Jezerce sa patkama i vrbom.",
        "park-autumn": "Aleja u oktobru.",
        "park-bandstand": "Muzički paviljon, nedeljom u jedanaest.",
        "river-banks": "Srebrna ispod grada, leto.",
        "river-boats": "Čamci na vesla u predvečerje.",
        "river-pier": "Ribar na drvenom molu.",
        "river-mist": "Jutarnja magla nad rekom.",
        "spring-source": "Vrelo ispod krečnjačke stene.",
        "spring-forest": "Bukova šuma uz stazu do vrela.",
        "market-square": "Trg sa česmom u pijačni dan.",
        "market-stalls": "Tezge sa prugastim tendama.",
        "market-fruit": "Voće iz bašti ispod Kamenika.",
        "market-cheese": "Sir i kajmak u mlečnom delu pijace.",
        "market-honey": "Lipov med u teglama sa crvenim poklopcima.",
        "museum-building": "Zgrada stare gimnazije iz 1902.",
        "museum-hall": "Sala sa stalnom postavkom.",
        "museum-pottery": "Posuđe sa neolitskog naselja Gradina.",
        "museum-old-map": "Plan varoši iz 1890. godine.",
        "people-jelena": "Jelena Đurić, autoportret iz 1934.",
        "linden-trees": "Lipe u cvetu, kraj juna.",
        "linden-lanterns": "Lampioni nad trgom za Lipove dane.",
        "linden-stage": "Tamburaši na bini ispod sahat-kule.",
        "linden-dance": "Veliko kolo u parku.",
        "linden-fireworks": "Vatromet nad Srebrnom.",
        "people-radoje": "Neimar Radoje Kovač, po narodnom predanju.",
        "people-djordje": "Časovničar Đorđe Žarković.",
        "people-milos": "Pesnik Miloš Šćekić.",
        "people-ana": "Baka Ana Petrović u svojoj kuhinji.",
        "food-trout": "Pastrmka sa žara, sa limunom.",
        "food-gibanica": "Gibanica iz domaće peći.",
        "food-kajmak": "Mladi kajmak i pogača.",
        "food-honey": "Lipov med.",
        "food-cherry-pie": "Pita sa višnjama.",
        "food-ajvar": "Ajvar i pečene paprike.",
    },
}
