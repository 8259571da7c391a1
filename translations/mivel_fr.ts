<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AccessibleNames</name>
    <message>
        <location filename="../app/accessibility/AccessibleNames.cpp" line="+70"/>
        <source>Direction of train 1: 1 outbound, -1 inbound.</source>
        <translation>Sens de la rame 1&#xa0;: 1 aller, -1 retour.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Map</source>
        <translation>Carte</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <location filename="../app/Application.cpp" line="+23"/>
        <source>1 more error occurred after this one.</source>
        <translation>Une autre erreur s’est produite après celle-ci.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n more errors occurred after this one.</source>
        <translation>
            <numerusform>%n autre erreur s’est produite après celle-ci.</numerusform>
            <numerusform>%n autres erreurs se sont produites après celle-ci.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Unexpected error.</source>
        <translation>Erreur inattendue.</translation>
    </message>
</context>
<context>
    <name>ChartLine</name>
    <message>
        <location filename="../traffic/ChartRecorder.cpp" line="+26"/>
        <source>Start terminus</source>
        <translation>Terminus de départ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Far terminus</source>
        <translation>Terminus d’arrivée</translation>
    </message>
</context>
<context>
    <name>CityTraffic</name>
    <message>
        <location filename="../traffic/CityTraffic.cpp" line="+154"/>
        <source>City line</source>
        <translation>Ligne de la ville</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../app/CommandLine.cpp" line="+76"/>
        <source>An animation of an automated light-metro line over a city map.</source>
        <translation>Animation d’une ligne de métro léger automatique sur la carte d’une ville.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Start at N times real time: %1; with a line file whose lines run trips, also 256 or 1024.</source>
        <translation>Démarrer à N fois le temps réel&#xa0;: %1&#xa0;; avec un fichier de lignes dont les lignes suivent un horaire, aussi 256 ou 1024.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Run T seconds, save the map with its trains to FILE as PNG, and quit.</source>
        <translation>Animer pendant T secondes, enregistrer la carte et ses rames dans FICHIER au format PNG, puis quitter.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Start with the beeps silenced; the M key turns them on and off.</source>
        <translation>Démarrer avec les bips coupés&#xa0;; la touche M les coupe et les rétablit.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the line file FILE, lines of your own over a map of your own, instead of the city line. A file ending in .json may also be given alone, without --line.</source>
        <translation>Afficher le fichier de ligne FICHIER, vos propres lignes sur votre propre carte, au lieu de la ligne de la ville. Un fichier en .json peut aussi être donné seul, sans --line.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+4"/>
        <location line="+11"/>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Open the line file FILE in the editor, to draw its lines, change them and save them.</source>
        <translation>Ouvrir le fichier de ligne FICHIER dans l’éditeur, pour en tracer les lignes, les modifier et les enregistrer.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Start a new line file over the map PICTURE (PNG, JPEG or BMP) in the editor.</source>
        <translation>Commencer dans l’éditeur un nouveau fichier de ligne sur la carte IMAGE (PNG, JPEG ou BMP).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PICTURE</source>
        <translation>IMAGE</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>only one of a line file, a feed, --edit and --new may be given</source>
        <translation>un seul parmi un fichier de ligne, un flux, --edit et --new peut être donné</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>[FILE]</source>
        <translation>[FICHIER]</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>--speed %1 is not one of %2</source>
        <translation>--speed %1 n’est pas l’une des valeurs %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--line needs a line file</source>
        <translation>--line demande un fichier de ligne</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--edit needs a line file</source>
        <translation>--edit demande un fichier de ligne</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--new needs a picture</source>
        <translation>--new demande une image</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>two line files, &apos;%1&apos; and &apos;%2&apos;</source>
        <translation>deux fichiers de ligne, «&#xa0;%1&#xa0;» et «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>--screenshot-after %1 is not a number of seconds from 0 to %2</source>
        <translation>--screenshot-after %1 n’est pas un nombre de secondes de 0 à %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--screenshot-after needs one FILE to save to</source>
        <translation>--screenshot-after demande un FICHIER où enregistrer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="-89"/>
        <source>Start the line file&apos;s timetable at the time of day TIME, H:MM or H:MM:SS, hours 0 to 47.</source>
        <translation>Commencer l’horaire du fichier de lignes à l’heure HEURE, H:MM ou H:MM:SS, de 0 à 47 heures.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TIME</source>
        <translation>HEURE</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>--at %1 is not a time from 0:00 to 47:59:59</source>
        <translation>--at %1 n’est pas une heure de 0:00 à 47:59:59</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--at needs a line file to run</source>
        <translation>--at demande un fichier de lignes à montrer</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>--at needs a line file whose lines run trips</source>
        <translation>--at demande un fichier de lignes dont les lignes suivent un horaire</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--speed %1 needs a line file whose lines all run trips</source>
        <translation>--speed %1 demande un fichier de lignes dont toutes les lignes suivent un horaire</translation>
    </message>
    <message>
        <location line="-95"/>
        <source>Where --screenshot-after saves the frame; or else a line file to show, ending in .json, or a GTFS feed, a .zip or a folder, whose lines to pick and run.</source>
        <translation>Où --screenshot-after enregistre l’image&#xa0;; sinon, un fichier de ligne à afficher, en .json, ou un flux GTFS, un .zip ou un dossier, dont choisir et faire circuler les lignes.</translation>
    </message>
</context>
<context>
    <name>CommandLineBasics</name>
    <message>
        <location filename="../commandline/CommandLineBasics.cpp" line="+19"/>
        <source>Print this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Print the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>unknown option &apos;%1%2&apos;</source>
        <translation>option inconnue «&#xa0;%1%2&#xa0;»</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1. Try &apos;%2 --help&apos;.</source>
        <translation>%1. Essayez «&#xa0;%2 --help&#xa0;».</translation>
    </message>
</context>
<context>
    <name>FeedMessages</name>
    <message>
        <location filename="../gtfs/FeedMessages.cpp" line="+29"/>
        <source>the feed &quot;%1&quot; cannot be opened: %2.</source>
        <translation>le flux «&#xa0;%1&#xa0;» ne peut pas être ouvert&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; is neither a folder nor a zip file (%2); give a GTFS feed, zipped or as a folder of its .txt files.</source>
        <translation>«&#xa0;%1&#xa0;» n’est ni un dossier ni un fichier zip (%2)&#xa0;; donnez un flux GTFS, zippé ou en dossier de ses fichiers .txt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; is a damaged zip file (%2); it may have been cut short: download or copy it again.</source>
        <translation>«&#xa0;%1&#xa0;» est un fichier zip endommagé (%2)&#xa0;; il a peut-être été tronqué&#xa0;: téléchargez-le ou copiez-le à nouveau.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; holds feeds in several folders, &quot;%2&quot; and &quot;%3&quot;; give a zip of one feed.</source>
        <translation>«&#xa0;%1&#xa0;» contient des flux dans plusieurs dossiers, «&#xa0;%2&#xa0;» et «&#xa0;%3&#xa0;»&#xa0;; donnez un zip d’un seul flux.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; holds no feed but another zip, &quot;%2&quot;: unzip it first, and give the zip inside.</source>
        <translation>«&#xa0;%1&#xa0;» ne contient pas de flux mais un autre zip, «&#xa0;%2&#xa0;»&#xa0;: décompressez-le d’abord, et donnez le zip qu’il contient.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the feed&apos;s files are inside the folder &quot;%2&quot; of &quot;%1&quot;; a feed&apos;s files stand at the top of the zip, or in one folder: zip that folder itself.</source>
        <translation>les fichiers du flux sont dans le dossier «&#xa0;%2&#xa0;» de «&#xa0;%1&#xa0;»&#xa0;; les fichiers d’un flux se trouvent à la racine du zip, ou dans un seul dossier&#xa0;: zippez ce dossier lui-même.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; names its files with backslashes, as &quot;%2&quot;; a zip&apos;s folders are cut by &quot;/&quot;: zip the feed again with another archiver.</source>
        <translation>«&#xa0;%1&#xa0;» nomme ses fichiers avec des barres obliques inverses, comme «&#xa0;%2&#xa0;»&#xa0;; les dossiers d’un zip sont séparés par «&#xa0;/&#xa0;»&#xa0;: zippez à nouveau le flux avec un autre archiveur.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the zip holds this file more than once; a feed has one of each.</source>
        <translation>le zip contient ce fichier plus d’une fois&#xa0;; un flux n’a qu’un fichier de chaque sorte.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>inflates to over %2 bytes, more than a hundred times its %1 bytes in the zip; no file of a feed is so repetitive, and it is not read, lest the zip fill the memory.</source>
        <translation>se décompresse en plus de %2 octets, plus de cent fois ses %1 octets dans le zip&#xa0;; aucun fichier de flux n’est si répétitif, et il n’est pas lu, de peur que le zip n’emplisse la mémoire.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>inflates to over %1 GiB, more than any file of a feed; it is not read.</source>
        <translation>se décompresse en plus de %1&#xa0;Gio, plus qu’aucun fichier de flux&#xa0;; il n’est pas lu.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>missing from the feed; the import needs it.</source>
        <translation>absent du flux&#xa0;; l’import en a besoin.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the feed has neither calendar.txt nor calendar_dates.txt; the import needs one of them to know which days trips run.</source>
        <translation>le flux n’a ni calendar.txt ni calendar_dates.txt&#xa0;; l’import a besoin de l’un des deux pour savoir quels jours circulent les courses.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>cannot be read: %1.</source>
        <translation>ne peut pas être lu&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>empty; a file of a feed starts with a header naming its columns.</source>
        <translation>vide&#xa0;; un fichier de flux commence par un en-tête qui nomme ses colonnes.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the header has no column %1, which the import needs.</source>
        <translation>l’en-tête n’a pas de colonne %1, dont l’import a besoin.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the header names %1 twice, as columns %2 and %3; a column is named once.</source>
        <translation>l’en-tête nomme %1 deux fois, en colonnes %2 et %3&#xa0;; une colonne est nommée une seule fois.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a quoted field is still open at the end of the file; a field is closed by a quote.</source>
        <translation>un champ entre guillemets est encore ouvert à la fin du fichier&#xa0;; un champ se ferme par un guillemet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a quote stands inside a field that is not quoted, or after a closing quote; a field holding quotes is quoted whole, its quotes doubled.</source>
        <translation>un guillemet se trouve dans un champ qui n’est pas entre guillemets, ou après un guillemet fermant&#xa0;; un champ qui contient des guillemets est mis entier entre guillemets, et ses guillemets sont doublés.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the row has %1 fields, where the header names %2 columns.</source>
        <translation>la ligne a %1 champs, alors que l’en-tête nomme %2 colonnes.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the row is not UTF-8 text; a feed&apos;s files are in UTF-8.</source>
        <translation>la ligne n’est pas du texte UTF-8&#xa0;; les fichiers d’un flux sont en UTF-8.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the row is longer than %1 bytes; is a quote left open?</source>
        <translation>la ligne dépasse %1 octets&#xa0;; un guillemet est-il resté ouvert&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is empty; it must be given.</source>
        <translation>%1 est vide&#xa0;; il doit être donné.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 &quot;%2&quot; is not a time; a time is H:MM:SS or HH:MM:SS.</source>
        <translation>%1 «&#xa0;%2&#xa0;» n’est pas une heure&#xa0;; une heure s’écrit H:MM:SS ou HH:MM:SS.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 &quot;%2&quot; has minutes or seconds past 59; a time is H:MM:SS or HH:MM:SS, its minutes and seconds from 00 to 59.</source>
        <translation>%1 «&#xa0;%2&#xa0;» a des minutes ou des secondes au-delà de 59&#xa0;; une heure s’écrit H:MM:SS ou HH:MM:SS, ses minutes et secondes de 00 à 59.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 &quot;%2&quot; is not a date; a date is YYYYMMDD.</source>
        <translation>%1 «&#xa0;%2&#xa0;» n’est pas une date&#xa0;; une date s’écrit AAAAMMJJ.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 &quot;%2&quot; is not a whole number from %3 to %4.</source>
        <translation>%1 «&#xa0;%2&#xa0;» n’est pas un nombre entier de %3 à %4.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 &quot;%2&quot; is not a number from %3 to %4.</source>
        <translation>%1 «&#xa0;%2&#xa0;» n’est pas un nombre de %3 à %4.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 &quot;%2&quot; must be one of %3.</source>
        <translation>%1 «&#xa0;%2&#xa0;» doit valoir l’un de %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 &quot;%2&quot; is not a colour; a colour is six hexadecimal digits, such as 00A1DE.</source>
        <translation>%1 «&#xa0;%2&#xa0;» n’est pas une couleur&#xa0;; une couleur s’écrit en six chiffres hexadécimaux, comme 00A1DE.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 &quot;%2&quot; is already that of line %3; an id is given once.</source>
        <translation>%1 «&#xa0;%2&#xa0;» est déjà celui de la ligne %3&#xa0;; un identifiant n’est donné qu’une fois.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>stop &quot;%1&quot; is its own parent_station; a station has no parent station.</source>
        <translation>l’arrêt «&#xa0;%1&#xa0;» est son propre parent_station&#xa0;; une station n’a pas de station parente.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>stop &quot;%1&quot; has parent_station &quot;%2&quot;, whose parent stations lead back to it; a station has no parent station.</source>
        <translation>l’arrêt «&#xa0;%1&#xa0;» a pour parent_station «&#xa0;%2&#xa0;», dont les stations parentes ramènent à lui&#xa0;; une station n’a pas de station parente.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 &quot;%2&quot; is not in %3.</source>
        <translation>%1 «&#xa0;%2&#xa0;» ne figure pas dans %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>trip &quot;%1&quot; has stop_sequence %2 already, on line %3.</source>
        <translation>la course «&#xa0;%1&#xa0;» a déjà le stop_sequence %2, à la ligne %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>departure_time %2 is before arrival_time %1.</source>
        <translation>departure_time %2 précède arrival_time %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>end_time %2 is not after start_time %1.</source>
        <translation>end_time %2 ne suit pas start_time %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--route %1: no route has that route_id or route_short_name.</source>
        <translation>--route %1&#xa0;: aucune ligne n’a ce route_id ni ce route_short_name.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the feed has no route of a rail type; choose routes with --route.</source>
        <translation>le flux n’a aucune ligne d’un type ferré&#xa0;; choisissez des lignes avec --route.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 routes are chosen, and a line file holds %2 at most; choose some with --route.</source>
        <translation>%1 lignes sont choisies, et un fichier de ligne en contient au plus %2&#xa0;; choisissez-en avec --route.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--date %1: no trip of the chosen routes runs that day, nor on any day of the feed.</source>
        <translation>--date %1&#xa0;: aucune course des lignes choisies ne circule ce jour-là, ni aucun jour du flux.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--date %1: no trip of the chosen routes runs that day; they run the most on %2.</source>
        <translation>--date %1&#xa0;: aucune course des lignes choisies ne circule ce jour-là&#xa0;; elles circulent le plus le %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no trip of the chosen routes runs on any day of calendar.txt and calendar_dates.txt.</source>
        <translation>aucune course des lignes choisies ne circule un jour de calendar.txt et calendar_dates.txt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>route %1 runs no trip on %2; choose another day with --date.</source>
        <translation>la ligne %1 n’a aucune course le %2&#xa0;; choisissez un autre jour avec --date.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no trip of route %1 stops at two stops or more.</source>
        <translation>aucune course de la ligne %1 ne dessert deux arrêts ou plus.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no trip of route %1 has times at its first and last stops.</source>
        <translation>aucune course de la ligne %1 n’a d’horaires à son premier et à son dernier arrêt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>stop &quot;%2&quot; of route %1 has no latitude and longitude, nor has its parent station.</source>
        <translation>l’arrêt «&#xa0;%2&#xa0;» de la ligne %1 n’a ni latitude ni longitude, et sa station parente non plus.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the stops of route %1 lie within a pixel of each other; give the map more pixels with --width.</source>
        <translation>les arrêts de la ligne %1 tiennent dans un pixel&#xa0;; donnez plus de pixels à la carte avec --width.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>route %1: its trips name no shape; its stops are joined by straight lines.</source>
        <translation>ligne %1&#xa0;: ses courses ne nomment aucun tracé&#xa0;; ses arrêts sont reliés en ligne droite.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>route %1: shape &quot;%2&quot; is missing from shapes.txt or has fewer than two points; its stops are joined by straight lines.</source>
        <translation>ligne %1&#xa0;: le tracé «&#xa0;%2&#xa0;» manque dans shapes.txt ou a moins de deux points&#xa0;; ses arrêts sont reliés en ligne droite.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>route %1: shape &quot;%2&quot; passes %3 m from a stop, too far to be the route&apos;s; its stops are joined by straight lines.</source>
        <translation>ligne %1&#xa0;: le tracé «&#xa0;%2&#xa0;» passe à %3 m d’un arrêt, trop loin pour être le sien&#xa0;; ses arrêts sont reliés en ligne droite.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>route %1: %2 would be %3, beyond what a line file holds; %4 is written.</source>
        <translation>ligne %1&#xa0;: %2 vaudrait %3, au-delà de ce que tient un fichier de ligne&#xa0;; %4 est écrit.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>route %1: fewer than two departures on the day; the headway is the longest a line file holds, 3600 s.</source>
        <translation>ligne %1&#xa0;: moins de deux départs dans la journée&#xa0;; l’intervalle est le plus long que tient un fichier de ligne, 3600 s.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>route %1 runs no trip on %2 and is left out.</source>
        <translation>la ligne %1 n’a aucune course le %2 et est laissée de côté.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>route %1: stop &quot;%2&quot; lies where the stop before it lies and is moved a hundredth of a pixel along.</source>
        <translation>ligne %1&#xa0;: l’arrêt «&#xa0;%2&#xa0;» est au même endroit que l’arrêt précédent et est décalé d’un centième de pixel.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>route %1: %2 of its trips have no time at their first or last stop, or times that run back, and are left out.</source>
        <translation>ligne %1&#xa0;: %2 de ses courses n’ont pas d’heure à leur premier ou à leur dernier arrêt, ou des heures qui reculent, et sont laissées de côté.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>route %1: %2 of its trips run past 47:59:59, the last time a timetable holds, and are left out.</source>
        <translation>ligne %1&#xa0;: %2 de ses courses roulent au-delà de 47:59:59, la dernière heure qu’un horaire contient, et sont laissées de côté.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no agency_name is given; the line file has no name.</source>
        <translation>aucun agency_name n’est donné&#xa0;; le fichier de lignes n’a pas de nom.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>service &quot;%1&quot; has start_date %2 after its end_date %3, and so runs on no day of calendar.txt; it runs only on the days calendar_dates.txt adds.</source>
        <translation>le service «&#xa0;%1&#xa0;» a un start_date %2 après son end_date %3, et ne circule donc aucun jour de calendar.txt&#xa0;; il ne circule que les jours qu’ajoute calendar_dates.txt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 &quot;%2&quot; is not a colour; a colour is six hexadecimal digits, such as FFFFFF. The import does not use it and lets it be.</source>
        <translation>%1 «&#xa0;%2&#xa0;» n’est pas une couleur&#xa0;; une couleur s’écrit en six chiffres hexadécimaux, comme FFFFFF. L’import ne s’en sert pas et la laisse telle quelle.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>agency_id &quot;%1&quot; is not in agency.txt; the import lets it be.</source>
        <translation>agency_id «&#xa0;%1&#xa0;» ne figure pas dans agency.txt&#xa0;; l’import le laisse tel quel.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>stop &quot;%1&quot; is a station (location_type 1), where no trip stops; a stop time names one of its stops or platforms. It is taken as the station&apos;s place.</source>
        <translation>l’arrêt «&#xa0;%1&#xa0;» est une station (location_type 1), où aucune course ne s’arrête&#xa0;; un horaire d’arrêt nomme l’un de ses arrêts ou quais. Il est pris pour l’emplacement de la station.</translation>
    </message>
    <message numerus="yes">
        <location line="+47"/>
        <source>… and %n more problems.</source>
        <translation>
            <numerusform>… et %n autre problème.</numerusform>
            <numerusform>… et %n autres problèmes.</numerusform>
        </translation>
    </message>
    <message>
        <location line="-98"/>
        <source>the chosen routes make %1 lines, and a line file holds %2 at most; choose some with --route.</source>
        <translation>les lignes choisies font %1 lignes, et un fichier de ligne en contient %2 au plus&#xa0;; choisissez-en avec --route.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no trip of the chosen routes is in service between %1 and %2 on %3; choose other times with --from and --to.</source>
        <translation>aucune course des lignes choisies n’est en service entre %1 et %2 le %3&#xa0;; choisissez d’autres heures avec --from et --to.</translation>
    </message>
</context>
<context>
    <name>ImportCommandLine</name>
    <message>
        <location filename="../tools/import-gtfs/ImportCommandLine.cpp" line="+46"/>
        <source>
The line file&apos;s map, OUT-map.png, is written beside it, where OUT is the line file&apos;s name less .mivel.json (or less .json). Both are written under temporary names and put in place once whole.

Without --route, every route of a rail type is taken: metro, tram, rail, cable tram, funicular, monorail. Without --date, a typical day: today when the feed covers it and runs its usual service there, else the feed&apos;s first day that runs its usual service; with --headways, the first day on which the chosen routes run the most trips.

The line file is a timetable of that day: every trip at its own stop times, those frequencies.txt repeats as the trips they stand for. A route&apos;s trips become as few lines as carry them all, each a sequence of stations that every one of its trips follows, one way or the other, skipping stations or turning short; a route with branches becomes a line a branch. Each line runs along the shape most of its longest trips follow, where they name one. The window opens it at --at.

With --headways, the line file is a summary instead: each route a line of its most common stop sequence, run at the headway, running time and dwell of the service at --at.

Exit status: 0 on success, 1 when a file cannot be written, 2 on a bad option or a feed that cannot be imported (each of its problems on a line of its own, FILE:LINE: what is wrong).
</source>
        <translation>
La carte du fichier de ligne, OUT-map.png, est écrite à côté de lui, OUT étant le nom du fichier de ligne sans .mivel.json (ou sans .json). Tous deux sont écrits sous des noms temporaires et mis en place une fois complets.

Sans --route, toutes les lignes d’un type ferré sont prises&#xa0;: métro, tramway, train, tramway à câble, funiculaire, monorail. Sans --date, un jour ordinaire&#xa0;: aujourd’hui quand le flux le couvre et y assure son service habituel, sinon le premier jour du flux qui assure son service habituel&#xa0;; avec --headways, le premier jour où les lignes choisies ont le plus de courses.

Le fichier de ligne est un horaire de ce jour-là&#xa0;: chaque course à ses propres heures de passage, celles que frequencies.txt répète comme les courses qu’elles représentent. Les courses d’une ligne deviennent aussi peu de lignes que possible, chacune une suite de stations que chacune de ses courses suit, dans un sens ou dans l’autre, en sautant des stations ou en faisant demi-tour avant le terminus&#xa0;; une ligne à branches devient une ligne par branche. Chaque ligne suit le tracé que suivent la plupart de ses plus longues courses, quand elles en nomment un. La fenêtre l’ouvre à l’heure de --at.

Avec --headways, le fichier de ligne est plutôt un résumé&#xa0;: chaque ligne suit sa suite d’arrêts la plus courante, à l’intervalle, au temps de parcours et au temps d’arrêt du service à l’heure de --at.

Code de sortie&#xa0;: 0 en cas de succès, 1 quand un fichier ne peut pas être écrit, 2 pour une mauvaise option ou un flux qui ne peut pas être importé (chacun de ses problèmes sur une ligne, FICHIER:LIGNE: ce qui ne va pas).
</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Makes a line file, and the map it runs on, of the lines of a GTFS feed: a zip, its files at its top or in one folder, or a folder of its .txt files.</source>
        <translation>Fait un fichier de ligne, et la carte où il circule, des lignes d’un flux GTFS&#xa0;: un zip, ses fichiers à sa racine ou dans un dossier, ou un dossier de ses fichiers .txt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Write the line file OUT.mivel.json, and its map beside it.</source>
        <translation>Écrire le fichier de ligne OUT.mivel.json, et sa carte à côté de lui.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OUT.mivel.json</source>
        <translation>OUT.mivel.json</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print the feed&apos;s routes, with their trips on the chosen day, and exit; writes nothing and needs no -o.</source>
        <translation>Afficher les lignes du flux, avec leurs courses le jour choisi, et quitter&#xa0;; n’écrit rien et ne demande pas -o.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Take the route R, by its route_id or its route_short_name; may be repeated.</source>
        <translation>Prendre la ligne R, par son route_id ou son route_short_name&#xa0;; peut être répété.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Take the service of that day.</source>
        <translation>Prendre le service de ce jour-là.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>YYYY-MM-DD</source>
        <translation>AAAA-MM-JJ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start the timetable&apos;s clock at that time of day; with --headways, take headways, running times and dwells then (default 08:00).</source>
        <translation>Démarrer l’horloge de l’horaire à cette heure de la journée&#xa0;; avec --headways, y prendre intervalles, temps de parcours et temps d’arrêt (08:00 par défaut).</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+4"/>
        <location line="+3"/>
        <source>HH:MM</source>
        <translation>HH:MM</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Make the map PX pixels wide, %1 to %2 (default 1600); its height follows the network&apos;s shape, at most twice the width and %2.</source>
        <translation>Faire une carte de PX pixels de large, de %1 à %2 (1600 par défaut)&#xa0;; sa hauteur suit la forme du réseau, au plus le double de la largeur et %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>PX</source>
        <translation>PX</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>With --headways, play the network K times faster than real time, %1 to %2: headways and dwells divided by K, speeds multiplied by K (default 1).</source>
        <translation>Avec --headways, jouer le réseau K fois plus vite que le temps réel, de %1 à %2&#xa0;: intervalles et temps d’arrêt divisés par K, vitesses multipliées par K (1 par défaut).</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>--faster %1 is not a number from %2 to %3</source>
        <translation>--faster %1 n’est pas un nombre de %2 à %3</translation>
    </message>
    <message>
        <location line="-62"/>
        <source>FEED</source>
        <translation>FLUX</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The GTFS feed: a zip file or a folder.</source>
        <translation>Le flux GTFS&#xa0;: un fichier zip ou un dossier.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>no feed is given</source>
        <translation>aucun flux n’est donné</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>-o OUT.mivel.json is needed, to name the line file</source>
        <translation>-o OUT.mivel.json est demandé, pour nommer le fichier de ligne</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--route needs a route_id or a route_short_name</source>
        <translation>--route demande un route_id ou un route_short_name</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--date %1 is not a date; give it as YYYY-MM-DD</source>
        <translation>--date %1 n’est pas une date&#xa0;; donnez-la sous la forme AAAA-MM-JJ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--at %1 is not a time of day; give it as HH:MM, from 00:00 to 23:59</source>
        <translation>--at %1 n’est pas une heure de la journée&#xa0;; donnez-la sous la forme HH:MM, de 00:00 à 23:59</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--width %1 is not a whole number of pixels from %2 to %3</source>
        <translation>--width %1 n’est pas un nombre entier de pixels de %2 à %3</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>Draw the map&apos;s streets, water, land use and railways from EXTRACT, an OpenStreetMap extract (.osm.pbf, .osm or .osm.bz2); the default width is then the one that keeps the map sharp zoomed in 4 times on a 1920 x 1080 screen.</source>
        <translation>Dessiner les rues, l&apos;eau, l&apos;occupation du sol et les voies ferrées de la carte d&apos;après EXTRAIT, un extrait OpenStreetMap (.osm.pbf, .osm ou .osm.bz2)&#xa0;; la largeur par défaut est alors celle qui garde la carte nette agrandie 4 fois sur un écran de 1920 x 1080.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>EXTRACT</source>
        <translation>EXTRAIT</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>--osm needs the path of an OpenStreetMap extract</source>
        <translation>--osm demande le chemin d&apos;un extrait OpenStreetMap</translation>
    </message>
    <message>
        <location line="-83"/>
        <source>Keep only the trips still in service at that time or later, 00:00 to 47:59.</source>
        <translation>Ne garder que les courses encore en service à cette heure ou plus tard, de 00:00 à 47:59.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Keep only the trips in service at that time or earlier, 00:00 to 47:59.</source>
        <translation>Ne garder que les courses en service à cette heure ou plus tôt, de 00:00 à 47:59.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Write a summary, a line a route run at its headway at --at, instead of the day&apos;s timetable.</source>
        <translation>Écrire un résumé, une ligne par ligne du flux à son intervalle à l’heure de --at, au lieu de l’horaire du jour.</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>--faster belongs to --headways; a timetable runs at its own times, played faster in the window (mivel --speed K, or its + key)</source>
        <translation>--faster va avec --headways&#xa0;; un horaire roule à ses propres heures, joué plus vite dans la fenêtre (mivel --speed K, ou sa touche +)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 keeps trips of a timetable; --headways takes the service at --at</source>
        <translation>%1 garde des courses d’un horaire&#xa0;; --headways prend le service à l’heure de --at</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %2 is not a time of the service day; give it as HH:MM, from 00:00 to 47:59</source>
        <translation>%1 %2 n’est pas une heure de la journée de service&#xa0;; donnez-la sous la forme HH:MM, de 00:00 à 47:59</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--from %1 is after --to %2</source>
        <translation>--from %1 est après --to %2</translation>
    </message>
</context>
<context>
    <name>ImportGtfs</name>
    <message>
        <location filename="../tools/import-gtfs/main.cpp" line="+165"/>
        <source>%1: 1 line of the service of %2 at %3, over the map %4 of %5 x %6 pixels.</source>
        <translation>%1&#xa0;: 1 ligne du service du %2 à %3, sur la carte %4 de %5 x %6 pixels.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1: %n lines of the service of %2 at %3, over the map %4 of %5 x %6 pixels.</source>
        <translation>
            <numerusform>%1&#xa0;: %n ligne du service du %2 à %3, sur la carte %4 de %5 x %6 pixels.</numerusform>
            <numerusform>%1&#xa0;: %n lignes du service du %2 à %3, sur la carte %4 de %5 x %6 pixels.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="-11"/>
        <source>%1: the timetable of %2 from %3, %n lines and %4 trips, over the map %5 of %6 x %7 pixels.</source>
        <translation>
            <numerusform>%1&#xa0;: l’horaire du %2 à partir de %3, %n ligne et %4 courses, sur la carte %5 de %6 x %7 pixels.</numerusform>
            <numerusform>%1&#xa0;: l’horaire du %2 à partir de %3, %n lignes et %4 courses, sur la carte %5 de %6 x %7 pixels.</numerusform>
        </translation>
    </message>
    <message>
        <location line="-2"/>
        <source>%1: the timetable of %2 from %3, 1 line and %4 trips, over the map %5 of %6 x %7 pixels.</source>
        <translation>%1&#xa0;: l’horaire du %2 à partir de %3, 1 ligne et %4 courses, sur la carte %5 de %6 x %7 pixels.</translation>
    </message>
</context>
<context>
    <name>ImportOutput</name>
    <message>
        <location filename="../tools/import-gtfs/ImportOutput.cpp" line="+20"/>
        <source>&quot;%1&quot; cannot be written: %2.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être écrit&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>the picture cannot be encoded</source>
        <translation>l’image ne peut pas être encodée</translation>
    </message>
</context>
<context>
    <name>LineFileMessages</name>
    <message>
        <location filename="../linefile/LineFileMessages.cpp" line="+21"/>
        <source>null</source>
        <translation>null</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>true or false</source>
        <translation>true ou false</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a number</source>
        <translation>un nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a string</source>
        <translation>une chaîne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an array</source>
        <translation>un tableau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an object</source>
        <translation>un objet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a point [x, y]</source>
        <translation>un point [x, y]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a size [width, height]</source>
        <translation>une taille [largeur, hauteur]</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>cannot be read: %1.</source>
        <translation>ne peut pas être lu&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>too large for a line file; it must be at most %1 bytes.</source>
        <translation>trop gros pour un fichier de ligne&#xa0;; il doit faire au plus %1 octets.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not valid JSON (%1); a line file is a JSON object in UTF-8.</source>
        <translation>JSON non valide (%1)&#xa0;; un fichier de ligne est un objet JSON en UTF-8.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not a JSON object; a line file is one object, { ... }.</source>
        <translation>ce n’est pas un objet JSON&#xa0;; un fichier de ligne est un seul objet, { ... }.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>version %1 is not known; this program reads versions %2 and %3.</source>
        <translation>la version %1 est inconnue&#xa0;; ce programme lit les versions %2 et %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>missing; it must be %1.</source>
        <translation>absent&#xa0;; il faut %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%2 is given; it must be %1.</source>
        <translation>valeur donnée&#xa0;: %2&#xa0;; il faut %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the array&apos;s length is %1; it must be %2.</source>
        <translation>la longueur du tableau est %1&#xa0;; elle doit être %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is out of range; it must be a number from %2 to %3.</source>
        <translation>%1 est hors limites&#xa0;; il faut un nombre de %2 à %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is out of range; it must be a whole number from %2 to %3.</source>
        <translation>%1 est hors limites&#xa0;; il faut un nombre entier de %2 à %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is out of range; it must be above 0 and at most %2.</source>
        <translation>%1 est hors limites&#xa0;; il faut un nombre supérieur à 0 et au plus égal à %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>too few vertices (%1); this line needs at least %2.</source>
        <translation>trop peu de sommets (%1)&#xa0;; cette ligne en demande au moins %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>vertex %1 is the same point as vertex %2, next to it on the path; consecutive vertices must differ.</source>
        <translation>le sommet %1 est le même point que le sommet %2, son voisin sur le tracé&#xa0;; deux sommets consécutifs doivent différer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the path is %1 pixels long; it must be at least 1 pixel long.</source>
        <translation>le tracé mesure %1 pixels&#xa0;; il doit mesurer au moins 1 pixel.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(%1, %2) is outside the map; x must be from 0 to %3 and y from 0 to %4.</source>
        <translation>(%1, %2) est hors de la carte&#xa0;; x doit aller de 0 à %3 et y de 0 à %4.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>there is no vertex %1; this line has no vertices.</source>
        <translation>il n’y a pas de sommet %1&#xa0;; cette ligne n’a aucun sommet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>there is no vertex %1; this line&apos;s vertices are numbered from 0 to %2.</source>
        <translation>il n’y a pas de sommet %1&#xa0;; les sommets de cette ligne sont numérotés de 0 à %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>vertex %1 already has a station, %2; a vertex holds one station at most.</source>
        <translation>le sommet %1 a déjà une station, %2&#xa0;; un sommet porte au plus une station.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the code &quot;%1&quot; is already that of %2; each line&apos;s code must be its own.</source>
        <translation>le code «&#xa0;%1&#xa0;» est déjà celui de %2&#xa0;; chaque ligne doit avoir son propre code.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; is not a code; a code is one to three letters, A to Z or a to z.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un code&#xa0;; un code compte une à trois lettres, de A à Z ou de a à z.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; is not a colour; give a colour&apos;s name, such as &quot;red&quot;, or #rrggbb.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une couleur&#xa0;; donnez le nom d’une couleur, comme «&#xa0;red&#xa0;», ou #rrggbb.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the picture &quot;%1&quot; cannot be read: %2.</source>
        <translation>l’image «&#xa0;%1&#xa0;» ne peut pas être lue&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; is not a picture that can be read (%2); give a PNG, JPEG or BMP picture.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une image lisible (%2)&#xa0;; donnez une image PNG, JPEG ou BMP.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the picture &quot;%1&quot; is %2 x %3 pixels; a map may be at most %4 pixels a side.</source>
        <translation>l’image «&#xa0;%1&#xa0;» fait %2 x %3 pixels&#xa0;; une carte peut faire au plus %4 pixels de côté.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>both &quot;map&quot; and &quot;size&quot; are given; give one of them: a picture, or the size of a plain background.</source>
        <translation>«&#xa0;map&#xa0;» et «&#xa0;size&#xa0;» sont donnés tous les deux&#xa0;; donnez l’un des deux&#xa0;: une image, ou la taille d’un fond uni.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>neither &quot;map&quot; nor &quot;size&quot; is given; give one of them: a picture, or the size of a plain background.</source>
        <translation>ni «&#xa0;map&#xa0;» ni «&#xa0;size&#xa0;» n’est donné&#xa0;; donnez l’un des deux&#xa0;: une image, ou la taille d’un fond uni.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 lines are too many; a file may hold at most %2.</source>
        <translation>%1 lignes, c’est trop&#xa0;; un fichier peut en contenir au plus %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no lines are given; a file needs at least one.</source>
        <translation>aucune ligne n’est donnée&#xa0;; un fichier en demande au moins une.</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>empty; a line file is a JSON object in UTF-8.</source>
        <translation>vide&#xa0;; un fichier de ligne est un objet JSON en UTF-8.</translation>
    </message>
    <message>
        <location line="+171"/>
        <source>internal error: the line file made is not valid (%1); nothing was written. Please report this fault.</source>
        <translation>erreur interne&#xa0;: le fichier de ligne produit n’est pas valide (%1)&#xa0;; rien n’a été écrit. Merci de signaler ce défaut.</translation>
    </message>
    <message>
        <location line="-199"/>
        <source>a stop [station, arrive, depart]</source>
        <translation>un arrêt [station, arrivée, départ]</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>&quot;%1&quot; is not a code; a code is one to four letters and digits, A to Z, a to z or 0 to 9.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un code&#xa0;; un code compte une à quatre lettres et chiffres, de A à Z, de a à z ou de 0 à 9.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; is not a time; a time is H:MM:SS or HH:MM:SS.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une heure&#xa0;; une heure s’écrit H:MM:SS ou HH:MM:SS.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the hours of &quot;%1&quot; are out of range; they must be from 0 to %2.</source>
        <translation>les heures de «&#xa0;%1&#xa0;» sont hors limites&#xa0;; elles doivent aller de 0 à %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the minutes of &quot;%1&quot; are out of range; they must be from 00 to 59.</source>
        <translation>les minutes de «&#xa0;%1&#xa0;» sont hors limites&#xa0;; elles doivent aller de 00 à 59.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the seconds of &quot;%1&quot; are out of range; they must be from 00 to 59.</source>
        <translation>les secondes de «&#xa0;%1&#xa0;» sont hors limites&#xa0;; elles doivent aller de 00 à 59.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 seconds is not a time of the service day; a time must be from 00:00:00 to 47:59:59.</source>
        <translation>%1 secondes n’est pas une heure du jour de service&#xa0;; une heure doit aller de 00:00:00 à 47:59:59.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; is not a day; a day is YYYY-MM-DD, a date that exists.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un jour&#xa0;; un jour s’écrit AAAA-MM-JJ, une date qui existe.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; is given beside &quot;trips&quot;; a line runs either its trips or trains at a headway, not both.</source>
        <translation>«&#xa0;%1&#xa0;» est donné à côté de «&#xa0;trips&#xa0;»&#xa0;; une ligne fait rouler soit ses courses, soit des rames à intervalle régulier, pas les deux.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no trips are given; give at least one, or leave &quot;trips&quot; out for trains at a headway.</source>
        <translation>aucune course n’est donnée&#xa0;; donnez-en au moins une, ou omettez «&#xa0;trips&#xa0;» pour des rames à intervalle régulier.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 trips are too many; a line may hold at most %2.</source>
        <translation>%1 courses, c’est trop&#xa0;; une ligne peut en compter au plus %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>too few stops (%1); a trip needs at least %2.</source>
        <translation>trop peu d’arrêts (%1)&#xa0;; une course en demande au moins %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not a direction; it must be 1 or -1.</source>
        <translation>%1 n’est pas un sens&#xa0;; il doit valoir 1 ou -1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a direction of %1 on a line that is not a loop; on an open line the stops give the trip&apos;s way: leave &quot;dir&quot; out.</source>
        <translation>un sens de %1 sur une ligne qui n’est pas une boucle&#xa0;; sur une ligne ouverte, les arrêts donnent le sens de la course&#xa0;: omettez «&#xa0;dir&#xa0;».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>there is no station %1; this line has no stations.</source>
        <translation>il n’y a pas de station %1&#xa0;; cette ligne n’a pas de stations.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>there is no station %1; this line&apos;s stations are numbered from 0 to %2.</source>
        <translation>il n’y a pas de station %1&#xa0;; les stations de cette ligne sont numérotées de 0 à %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the train arrives at %1, after it leaves at %2; it must arrive before it leaves.</source>
        <translation>la rame arrive à %1, après son départ à %2&#xa0;; elle doit arriver avant de repartir.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the train arrives at %1, before it leaves the stop before at %2; it must arrive after it leaves the stop before.</source>
        <translation>la rame arrive à %1, avant de quitter l’arrêt précédent à %2&#xa0;; elle doit arriver après avoir quitté l’arrêt précédent.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the stop before is at station %1 too; two stops in a row must be at different stations.</source>
        <translation>l’arrêt précédent est lui aussi à la station %1&#xa0;; deux arrêts qui se suivent doivent être à des stations différentes.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>station %1 is not nearer vertex 0 than station %2, the stop before; this trip runs towards vertex 0 and may not turn back.</source>
        <translation>la station %1 n’est pas plus près du sommet 0 que la station %2, l’arrêt précédent&#xa0;; cette course roule vers le sommet 0 et ne peut pas faire demi-tour.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>station %1 is not further along the path than station %2, the stop before; this trip runs away from vertex 0 and may not turn back.</source>
        <translation>la station %1 n’est pas plus loin sur le tracé que la station %2, l’arrêt précédent&#xa0;; cette course s’éloigne du sommet 0 et ne peut pas faire demi-tour.</translation>
    </message>
</context>
<context>
    <name>MapDescription</name>
    <message>
        <location filename="../traffic/CityTraffic.cpp" line="-6"/>
        <source>City map with the metro line.</source>
        <translation>Carte de la ville avec la ligne de métro.</translation>
    </message>
    <message>
        <location filename="../traffic/TrainTexts.cpp" line="+48"/>
        <source>No train runs yet.</source>
        <translation>Aucune rame ne circule encore.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 train runs.</source>
        <translation>1 rame circule.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n trains run.</source>
        <translation>
            <numerusform>%n rame circule.</numerusform>
            <numerusform>%n rames circulent.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../traffic/LineFileTraffic.cpp" line="+310"/>
        <source>Map of %1 with the line %2.</source>
        <translation>Carte «&#xa0;%1&#xa0;» avec la ligne %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Map of %1 with the lines %2.</source>
        <translation>Carte «&#xa0;%1&#xa0;» avec les lignes %2.</translation>
    </message>
    <message>
        <location filename="../app/editor/EditedMap.cpp" line="+75"/>
        <source>Map of %1, being edited.</source>
        <translation>Carte de %1, en cours de modification.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Line %1 selected, %n vertices.</source>
        <translation>
            <numerusform>Ligne %1 sélectionnée, %n sommet.</numerusform>
            <numerusform>Ligne %1 sélectionnée, %n sommets.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Vertex %1 selected, at x %2, y %3.</source>
        <translation>Sommet %1 sélectionné, en x %2, y %3.</translation>
    </message>
</context>
<context>
    <name>Mivel::TClockLabel</name>
    <message>
        <location filename="../app/clock/ClockLabel.cpp" line="+17"/>
        <source>Clock</source>
        <translation>Horloge</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Service has ended for the day.</source>
        <translation>Le service est terminé pour la journée.</translation>
    </message>
</context>
<context>
    <name>Mivel::TColourButton</name>
    <message>
        <location filename="../app/editor/ColourButton.cpp" line="+12"/>
        <source>Line colour</source>
        <translation>Couleur de la ligne</translation>
    </message>
</context>
<context>
    <name>Mivel::TEditPanel</name>
    <message>
        <location filename="../app/editor/EditPanel.cpp" line="+62"/>
        <source>Line file</source>
        <translation>Fichier de ligne</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Saved as</source>
        <translation>Enregistré sous</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Lines</source>
        <translation>&amp;Lignes</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+94"/>
        <source>Add a line</source>
        <translation>Ajouter une ligne</translation>
    </message>
    <message>
        <location line="-93"/>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove the line</source>
        <translation>Retirer la ligne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove the selected line</source>
        <translation>Retirer la ligne sélectionnée</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Name</source>
        <translation>&amp;Nom</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Map pixels a second; 100 is the city line&apos;s speed</source>
        <translation>Pixels de carte par seconde&#xa0;; 100 est la vitesse de la ligne de la ville</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Seconds a train stands at each station</source>
        <translation>Secondes d’arrêt d’une rame à chaque station</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seconds between two trains leaving</source>
        <translation>Secondes entre deux départs de rames</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Code</source>
        <translation>&amp;Code</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;olour</source>
        <translation>C&amp;ouleur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Trains</source>
        <translation>&amp;Rames</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Headway</source>
        <translation>&amp;Intervalle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Speed</source>
        <translation>&amp;Vitesse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Dwell</source>
        <translation>&amp;Arrêt</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Loo&amp;p</source>
        <translation>&amp;Boucle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loop</source>
        <translation>Boucle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The path closes back to its first vertex</source>
        <translation>Le tracé revient à son premier sommet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dra&amp;wn</source>
        <translation>&amp;Dessinée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drawn on the map</source>
        <translation>Dessinée sur la carte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Off for a map that already shows the line</source>
        <translation>À décocher pour une carte qui montre déjà la ligne</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save (Ctrl+S)</source>
        <translation>Enregistrer (Ctrl+S)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the line file (Ctrl+S; Ctrl+Shift+S saves it under another name)</source>
        <translation>Enregistrer le fichier de ligne (Ctrl+S&#xa0;; Ctrl+Maj+S l’enregistre sous un autre nom)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Run (Ctrl+E)</source>
        <translation>Lancer (Ctrl+E)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Run</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leave the editor and run the lines from the start (Ctrl+E or Escape)</source>
        <translation>Quitter l’éditeur et faire circuler les lignes depuis le début (Ctrl+E ou Échap)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Rename the file</source>
        <translation>Renommer le fichier</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Line %1</source>
        <translation>Ligne %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Remove a line</source>
        <translation>Retirer une ligne</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rename the line</source>
        <translation>Renommer la ligne</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Change the code</source>
        <translation>Changer le code</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Another line has the code %1.</source>
        <translation>Une autre ligne a le code %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Change the colour</source>
        <translation>Changer la couleur</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Change the trains</source>
        <translation>Changer le nombre de rames</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Change the headway</source>
        <translation>Changer l’intervalle</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Change the speed</source>
        <translation>Changer la vitesse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Change the dwell</source>
        <translation>Changer l’arrêt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close the loop</source>
        <translation>Fermer la boucle</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open the loop</source>
        <translation>Ouvrir la boucle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A loop needs at least 3 vertices.</source>
        <translation>Une boucle demande au moins 3 sommets.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Draw the line</source>
        <translation>Dessiner la ligne</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Leave the line undrawn</source>
        <translation>Ne pas dessiner la ligne</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Not saved yet</source>
        <translation>Pas encore enregistré</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>(unfinished)</source>
        <translation>(inachevée)</translation>
    </message>
    <message>
        <location line="-224"/>
        <source>T&amp;itle</source>
        <translation>&amp;Titre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The name of the line file, shown in the window&apos;s title</source>
        <translation>Le nom du fichier de ligne, affiché dans le titre de la fenêtre</translation>
    </message>
</context>
<context>
    <name>Mivel::TEditorKeys</name>
    <message>
        <location filename="../app/editor/EditorKeys.cpp" line="+10"/>
        <source>New line file over a picture…</source>
        <translation>Nouveau fichier de ligne sur une image…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit what runs, or run what is edited</source>
        <translation>Modifier ce qui circule, ou faire circuler ce qui est modifié</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save as a line file, with its map…</source>
        <translation>Enregistrer comme fichier de ligne, avec sa carte…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>While editing: save the line file</source>
        <translation>En modification&#xa0;: enregistrer le fichier de ligne</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>While editing: undo</source>
        <translation>En modification&#xa0;: annuler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>While editing: redo</source>
        <translation>En modification&#xa0;: rétablir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>While editing: between the map and the panel</source>
        <translation>En modification&#xa0;: passer de la carte au panneau</translation>
    </message>
</context>
<context>
    <name>Mivel::TExtractChoice</name>
    <message>
        <location filename="../app/feed/ExtractChoice.cpp" line="+12"/>
        <source>Choose an OpenStreetMap extract</source>
        <translation>Choisir un extrait OpenStreetMap</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OpenStreetMap extracts (*.osm.pbf *.osm *.osm.bz2);;All files (*)</source>
        <translation>Extraits OpenStreetMap (*.osm.pbf *.osm *.osm.bz2);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Street &amp;map from an OpenStreetMap extract…</source>
        <translation>Plan des rues d’après un extrait Open&amp;StreetMap…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clea&amp;r</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Draw the streets, the water and the railways under the lines from an extract of the city (.osm.pbf, .osm or .osm.bz2)</source>
        <translation>Dessiner les rues, l’eau et les voies ferrées sous les lignes d’après un extrait de la ville (.osm.pbf, .osm ou .osm.bz2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Street map extract</source>
        <translation>Extrait du plan des rues</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No street map: the plain map, with its scale bar</source>
        <translation>Pas de plan des rues&#xa0;: la carte simple, avec son échelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No street map</source>
        <translation>Pas de plan des rues</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>none</source>
        <translation>aucun</translation>
    </message>
</context>
<context>
    <name>Mivel::TFeedDialog</name>
    <message>
        <location filename="../app/feed/FeedDialog.cpp" line="+40"/>
        <location filename="../app/feed/FeedOpener.cpp" line="+132"/>
        <source>Open the feed &quot;%1&quot;</source>
        <translation>Ouvrir le flux «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Lines to run:</source>
        <translation>&amp;Lignes à faire circuler&#xa0;:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Day:</source>
        <translation>&amp;Jour&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Start at:</source>
        <translation>&amp;Commencer à&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Whole day</source>
        <translation>&amp;Toute la journée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every trip of the day at its own times, the trains already out at the start</source>
        <translation>Chaque course du jour à ses propres horaires, les rames déjà en route au départ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;ummary at this time</source>
        <translation>Rés&amp;umé à cette heure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Each line&apos;s trains at the headway, running times and dwells of the start time</source>
        <translation>Les rames de chaque ligne à l’intervalle, aux temps de parcours et aux arrêts de l’heure de départ</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Service:</source>
        <translation>Service&#xa0;:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How many times faster than real time the trains run; + and - change it later</source>
        <translation>Combien de fois plus vite que le temps réel les rames circulent&#xa0;; + et - la changent ensuite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sp&amp;eed:</source>
        <translation>&amp;Vitesse&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Street map:</source>
        <translation>Plan des rues&#xa0;:</translation>
    </message>
</context>
<context>
    <name>Mivel::TFeedOpener</name>
    <message>
        <location filename="../app/feed/FeedOpener.cpp" line="-41"/>
        <source>The feed &quot;%1&quot; cannot be opened.</source>
        <translation>Le flux «&#xa0;%1&#xa0;» ne peut pas être ouvert.</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>No train of the chosen lines runs on %1, nor on any day of the feed.</source>
        <translation>Aucune rame des lignes choisies ne circule le %1, ni aucun autre jour du flux.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No train of the chosen lines runs on %1; choose another day, such as %2, when they run the most.</source>
        <translation>Aucune rame des lignes choisies ne circule le %1&#xa0;; choisissez un autre jour, comme le %2, où elles circulent le plus.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The line %1 runs no train on %2; untick it, or choose another day.</source>
        <translation>Aucune rame de la ligne %1 ne circule le %2&#xa0;; décochez-la, ou choisissez un autre jour.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Reading the feed &quot;%1&quot;…</source>
        <translation>Lecture du flux «&#xa0;%1&#xa0;»…</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Importing the lines of &quot;%1&quot;…</source>
        <translation>Importation des lignes de «&#xa0;%1&#xa0;»…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Importing the lines of &quot;%1&quot;, then their streets…</source>
        <translation>Importation des lignes de «&#xa0;%1&#xa0;», puis de leurs rues…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Drawing the streets of &quot;%1&quot;…</source>
        <translation>Dessin des rues de «&#xa0;%1&#xa0;»…</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The street map &quot;%1&quot; covers none of the network&apos;s stations; choose an extract of the network&apos;s city, or none.</source>
        <translation>Le plan des rues «&#xa0;%1&#xa0;» ne couvre aucune station du réseau&#xa0;; choisissez un extrait de la ville du réseau, ou aucun.</translation>
    </message>
</context>
<context>
    <name>Mivel::TFollowedTrain</name>
    <message>
        <location filename="../app/follow/FollowedTrain.cpp" line="+102"/>
        <source>No train can be followed without the map.</source>
        <translation>Sans la carte, aucune rame ne peut être suivie.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 selected</source>
        <translation>%1 sélectionnée</translation>
    </message>
</context>
<context>
    <name>Mivel::TKeyTable</name>
    <message>
        <location filename="../app/keys/KeyTable.cpp" line="+18"/>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key</source>
        <translation>Touche</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>What it does</source>
        <translation>Ce qu’elle fait</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keys and what they do</source>
        <translation>Les touches et ce qu’elles font</translation>
    </message>
</context>
<context>
    <name>Mivel::TLineEditor</name>
    <message>
        <location filename="../app/editor/LineEditor.cpp" line="+34"/>
        <source>Pictures (%1);;All files (*)</source>
        <translation>Images (%1);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>line</source>
        <translation>ligne</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save the line file</source>
        <translation>Enregistrer le fichier de ligne</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Line files (*.mivel.json)</source>
        <translation>Fichiers de ligne (*.mivel.json)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose the map to draw lines on</source>
        <translation>Choisir la carte sur laquelle tracer des lignes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The line file &quot;%1&quot; has changes that are not saved.</source>
        <translation>Le fichier de ligne «&#xa0;%1&#xa0;» a des modifications non enregistrées.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save them before going on?</source>
        <translation>Les enregistrer avant de continuer&#xa0;?</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>There is no map to draw lines on.</source>
        <translation>Il n’y a pas de carte sur laquelle tracer des lignes.</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>The lines cannot run until each has enough vertices.</source>
        <translation>Les lignes ne peuvent pas circuler tant que chacune n’a pas assez de sommets.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The picture &quot;%1&quot; cannot be a map.</source>
        <translation>L’image «&#xa0;%1&#xa0;» ne peut pas servir de carte.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Line 1</source>
        <translation>Ligne 1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The line file could not be saved as %1.</source>
        <translation>Le fichier de ligne n’a pas pu être enregistré sous %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+21"/>
        <source>The line file cannot be saved until each line has enough vertices.</source>
        <translation>Le fichier de ligne ne peut pas être enregistré tant que chaque ligne n’a pas assez de sommets.</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>There is no map to save the lines with.</source>
        <translation>Il n’y a pas de carte avec laquelle enregistrer les lignes.</translation>
    </message>
</context>
<context>
    <name>Mivel::TLineFileOpener</name>
    <message>
        <location filename="../app/opening/LineFileOpener.cpp" line="+32"/>
        <source>The line file &quot;%1&quot; cannot be opened.</source>
        <translation>Le fichier de ligne «&#xa0;%1&#xa0;» ne peut pas être ouvert.</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Open a line file or a feed</source>
        <translation>Ouvrir un fichier de ligne ou un flux</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Line files and feeds (*.mivel.json *.zip stops.txt);;Line files (*.mivel.json);;GTFS feeds (*.zip);;GTFS feed folders, by a file of theirs (*.txt);;JSON files (*.json);;All files (*)</source>
        <translation>Fichiers de ligne et flux (*.mivel.json *.zip stops.txt);;Fichiers de ligne (*.mivel.json);;Flux GTFS (*.zip);;Dossiers de flux GTFS, par un de leurs fichiers (*.txt);;Fichiers JSON (*.json);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>Mivel::TMapEditing</name>
    <message>
        <location filename="../app/editor/MapEditing.cpp" line="+136"/>
        <source>Insert a vertex</source>
        <translation>Insérer un sommet</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+173"/>
        <source>Add a vertex</source>
        <translation>Ajouter un sommet</translation>
    </message>
    <message>
        <location line="-149"/>
        <source>Move a vertex</source>
        <translation>Déplacer un sommet</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Remove a vertex</source>
        <translation>Retirer un sommet</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Station name</source>
        <translation>Nom de la station</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Rename a station</source>
        <translation>Renommer une station</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Make a station</source>
        <translation>Créer une station</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Remove a station</source>
        <translation>Retirer une station</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+36"/>
        <source>Close the loop</source>
        <translation>Fermer la boucle</translation>
    </message>
    <message>
        <location line="-36"/>
        <location line="+36"/>
        <source>Open the loop</source>
        <translation>Ouvrir la boucle</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Vertex actions</source>
        <translation>Actions sur le sommet</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Rename the station…</source>
        <translation>Renommer la station…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Make a station…</source>
        <translation>Créer une station…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove the station</source>
        <translation>Retirer la station</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove the vertex</source>
        <translation>Retirer le sommet</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Undo %1</source>
        <translation>Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Redo %1</source>
        <translation>Rétablir&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <location line="-148"/>
        <source>The station&apos;s stops are taken out of %1 of the line&apos;s trips.</source>
        <translation>Les arrêts à cette station sont retirés de %1 des courses de la ligne.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The station&apos;s stops are taken out of %1 of the line&apos;s trips; trips left with one stop, and so removed: %2.</source>
        <translation>Les arrêts à cette station sont retirés de %1 des courses de la ligne&#xa0;; courses réduites à un arrêt, et donc supprimées&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>Mivel::TMapMenu</name>
    <message>
        <location filename="../app/keys/MapMenu.cpp" line="+16"/>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
</context>
<context>
    <name>Mivel::TRouteChecklist</name>
    <message>
        <location filename="../app/feed/RouteChecklist.cpp" line="+29"/>
        <source>%1 (%2, 1 trip)</source>
        <translation>%1 (%2, 1 course)</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 (%2, %n trips)</source>
        <translation>
            <numerusform>%1 (%2, %n course)</numerusform>
            <numerusform>%1 (%2, %n courses)</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;All</source>
        <translation>T&amp;outes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;None</source>
        <translation>&amp;Aucune</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Lines to run</source>
        <translation>Lignes à faire circuler</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Tick every line</source>
        <translation>Cocher toutes les lignes</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Untick every line</source>
        <translation>Décocher toutes les lignes</translation>
    </message>
</context>
<context>
    <name>Mivel::TStationNameEdit</name>
    <message>
        <location filename="../app/editor/StationNameEdit.cpp" line="+9"/>
        <source>Station name</source>
        <translation>Nom de la station</translation>
    </message>
</context>
<context>
    <name>Mivel::TTimeDialog</name>
    <message>
        <location filename="../app/clock/TimeDialog.cpp" line="+20"/>
        <source>Go to a time</source>
        <translation>Aller à une heure</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hours 0 to 47: after midnight, the day&apos;s last trains run on at 24:00 and beyond</source>
        <translation>De 0 à 47 heures&#xa0;: après minuit, les dernières rames du jour roulent encore à 24:00 et au-delà</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Time (H:MM or H:MM:SS):</source>
        <translation>&amp;Heure (H:MM ou H:MM:SS)&#xa0;:</translation>
    </message>
</context>
<context>
    <name>Mivel::TTimeDistanceChart</name>
    <message>
        <location filename="../app/chart/TimeDistanceChart.cpp" line="+58"/>
        <source>Time–distance chart</source>
        <translation>Graphique espace-temps</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line shown</source>
        <translation>Ligne affichée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The line the chart shows</source>
        <translation>La ligne que montre le graphique</translation>
    </message>
    <message>
        <location line="+204"/>
        <source>The metro line</source>
        <translation>La ligne de métro</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 s</source>
        <translation>%1&#xa0;s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 min</source>
        <translation>%1&#xa0;min</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 h %2 min</source>
        <translation>%1&#xa0;h %2&#xa0;min</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 over the last %2 of running time. %3</source>
        <translation>%1, sur les dernières %2 de circulation. %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 over the last %2 by the clock, and what its timetable has in store. %3</source>
        <translation>%1, sur les dernières %2 à l’horloge, et ce que son horaire prévoit. %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 over the last %2 by the clock. %3</source>
        <translation>%1, sur les dernières %2 à l’horloge. %3</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Each train&apos;s distance along the line against the time of day, now three quarters across, and right of it, paler, what the timetable has in store. G shows or hides the chart; the mouse wheel over it shows more or less time.</source>
        <translation>La distance de chaque rame le long de la ligne selon l’heure du jour, l’instant présent aux trois quarts, et à sa droite, plus pâle, ce que l’horaire prévoit. G affiche ou masque le graphique ; la molette de la souris sur lui montre plus ou moins de temps.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Each train&apos;s distance along the line against the time of day, now at the right. G shows or hides the chart; the mouse wheel over it shows more or less time.</source>
        <translation>La distance de chaque rame le long de la ligne selon l’heure du jour, l’instant présent à droite. G affiche ou masque le graphique ; la molette de la souris sur lui montre plus ou moins de temps.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each train&apos;s distance along the line against the running time, now at the right. G shows or hides the chart; the mouse wheel over it shows more or less time.</source>
        <translation>La distance de chaque rame le long de la ligne selon le temps de circulation, l’instant présent à droite. G affiche ou masque le graphique&#xa0;; la molette de la souris sur lui montre plus ou moins de temps.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 at %2, %3 along the line</source>
        <translation>%1 à %2, à %3 le long de la ligne</translation>
    </message>
</context>
<context>
    <name>Mivel::TTrainCard</name>
    <message>
        <location filename="../app/follow/TrainCard.cpp" line="+7"/>
        <source>Selected train</source>
        <translation>Rame sélectionnée</translation>
    </message>
</context>
<context>
    <name>Mivel::TWindowFeatures</name>
    <message>
        <location filename="../app/WindowFeatures.cpp" line="+179"/>
        <location line="+18"/>
        <source>Reverse every train (S)</source>
        <translation>Inverser le sens de toutes les rames (S)</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Resume the animation (P)</source>
        <translation>Reprendre l’animation (P)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause the animation (P)</source>
        <translation>Mettre l’animation en pause (P)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit (Ctrl+Q)</source>
        <translation>Quitter (Ctrl+Q)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Every line runs its trips as timetabled: no train can be reversed</source>
        <translation>Chaque ligne suit son horaire&#xa0;: aucune rame ne peut changer de sens</translation>
    </message>
</context>
<context>
    <name>Mivel::TWindowKeys</name>
    <message>
        <location filename="../app/keys/Keyboard.cpp" line="+19"/>
        <source>Open a line file or a GTFS feed…</source>
        <translation>Ouvrir un fichier de ligne ou un flux GTFS…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back to the city line</source>
        <translation>Revenir à la ligne de la ville</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save a picture of the map in the Pictures folder</source>
        <translation>Enregistrer une image de la carte dans le dossier Images</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pause, or resume</source>
        <translation>Mettre en pause, ou reprendre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reverse every train</source>
        <translation>Inverser le sens de toutes les rames</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faster</source>
        <translation>Plus vite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slower</source>
        <translation>Moins vite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Real time</source>
        <translation>Temps réel</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sound off, or on</source>
        <translation>Couper le son, ou le remettre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Follow the next train</source>
        <translation>Suivre la rame suivante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Follow the previous train</source>
        <translation>Suivre la rame précédente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leave full screen, or stop following</source>
        <translation>Quitter le plein écran, ou cesser de suivre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show or hide the time–distance chart</source>
        <translation>Afficher ou masquer le graphique espace-temps</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom in</source>
        <translation>Zoomer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom out</source>
        <translation>Dézoomer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the whole map</source>
        <translation>Montrer toute la carte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full screen, or back</source>
        <translation>Plein écran, ou revenir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the keys</source>
        <translation>Afficher les touches</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Go to a time of the timetable</source>
        <translation>Aller à une heure de l’horaire</translation>
    </message>
</context>
<context>
    <name>PictureBeside</name>
    <message>
        <location filename="../app/editor/PictureBeside.cpp" line="+58"/>
        <source>the map picture could not be copied to %1: %2</source>
        <translation>l’image de la carte n’a pas pu être copiée vers %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>the map picture could not be written to %1: %2</source>
        <translation>l’image de la carte n’a pas pu être écrite dans %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ProblemBox</name>
    <message numerus="yes">
        <location filename="../app/opening/ProblemBox.cpp" line="+29"/>
        <source>… and %n more.</source>
        <translation>
            <numerusform>… et %n autre.</numerusform>
            <numerusform>… et %n autres.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RouteKind</name>
    <message>
        <location filename="../gtfs/RouteKindNames.cpp" line="+11"/>
        <source>tram</source>
        <translation>tramway</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>metro</source>
        <translation>métro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>rail</source>
        <translation>train</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>monorail</source>
        <translation>monorail</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>funicular</source>
        <translation>funiculaire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cable tram</source>
        <translation>tramway à câble</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>bus</source>
        <translation>bus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>trolleybus</source>
        <translation>trolleybus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>coach</source>
        <translation>autocar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ferry</source>
        <translation>ferry</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>aerial lift</source>
        <translation>téléphérique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>air</source>
        <translation>avion</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>taxi</source>
        <translation>taxi</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>other</source>
        <translation>autre</translation>
    </message>
</context>
<context>
    <name>RouteTable</name>
    <message>
        <location filename="../tools/import-gtfs/RouteTable.cpp" line="+31"/>
        <source>id</source>
        <translation>id</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>short name</source>
        <translation>nom court</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>long name</source>
        <translation>nom long</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>type</source>
        <translation>type</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>trips</source>
        <translation>courses</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The feed&apos;s routes, and their trips on %1:</source>
        <translation>Les lignes du flux, et leurs courses le %1&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The feed&apos;s routes, which run on no day of it:</source>
        <translation>Les lignes du flux, qui ne circulent aucun jour&#xa0;:</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>kind</source>
        <translation>genre</translation>
    </message>
</context>
<context>
    <name>Screenshots</name>
    <message>
        <location filename="../app/screenshots/Screenshots.cpp" line="+33"/>
        <source>Cannot save the picture &quot;%1&quot;. %2.</source>
        <translation>Impossible d’enregistrer l’image «&#xa0;%1&#xa0;». %2.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>There is no map to save</source>
        <translation>Il n’y a pas de carte à enregistrer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The picture cannot be encoded</source>
        <translation>L’image ne peut pas être encodée</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The folder cannot be made</source>
        <translation>Le dossier ne peut pas être créé</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Screenshot saved: %1</source>
        <translation>Capture enregistrée&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>the window was closed before the screenshot was due; no screenshot was taken</source>
        <translation>la fenêtre a été fermée avant l’heure de la capture&#xa0;; aucune capture n’a été prise</translation>
    </message>
</context>
<context>
    <name>StationTexts</name>
    <message>
        <location filename="../traffic/StationSummary.cpp" line="+20"/>
        <source>lines %1</source>
        <translation>lignes %1</translation>
    </message>
</context>
<context>
    <name>StreetMapImport</name>
    <message>
        <location filename="../gtfs/StreetMapImport.cpp" line="+50"/>
        <source>%1 to %2, %3 to %4</source>
        <translation>%1 à %2, %3 à %4</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>west of %1</source>
        <translation>à l&apos;ouest de %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>east of %1</source>
        <translation>à l&apos;est de %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>south of %1</source>
        <translation>au sud de %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>north of %1</source>
        <translation>au nord de %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>at %1, %2</source>
        <translation>à %1, %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>in %1</source>
        <translation>dans %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&quot;%1&quot; holds no map data; the map has no streets.</source>
        <translation>«&#xa0;%1&#xa0;» ne contient aucune donnée de carte&#xa0;; la carte n&apos;a pas de rues.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; covers none of the network&apos;s stations, which lie in %2; it covers %3, and that is drawn.</source>
        <translation>«&#xa0;%1&#xa0;» ne couvre aucune des stations du réseau, qui sont dans %2&#xa0;; il couvre %3, ce qui est dessiné.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; covers %2 of the network&apos;s %3 stations, none of those %4; what it covers is drawn.</source>
        <translation>«&#xa0;%1&#xa0;» couvre %2 des %3 stations du réseau, aucune de celles %4&#xa0;; ce qu&apos;il couvre est dessiné.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&quot;%1&quot; cannot be read as an OpenStreetMap extract: %2.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être lu comme un extrait OpenStreetMap&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&quot;%1&quot;: a coastline does not close near %2, %3; the map is drawn without the sea rather than flood the land.</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: un trait de côte ne se ferme pas près de %2, %3&#xa0;; la carte est dessinée sans la mer plutôt que d&apos;inonder la terre.</translation>
    </message>
</context>
<context>
    <name>TerminalProgress</name>
    <message>
        <location filename="../tools/import-gtfs/TerminalProgress.cpp" line="+16"/>
        <source>Importing… %1 %</source>
        <translation>Importation… %1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>TrainTexts</name>
    <message>
        <location filename="../traffic/LineTrainDescription.cpp" line="+14"/>
        <source>line %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 to the terminus</source>
        <translation>%1 jusqu’au terminus</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>next stop %1, due at %2</source>
        <translation>prochain arrêt %1, attendue à %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>terminus %1</source>
        <translation>terminus %1</translation>
    </message>
    <message>
        <location line="-42"/>
        <source>%1 to %2</source>
        <translation>%1 jusqu’à %2</translation>
    </message>
    <message>
        <location filename="../traffic/CityTrainDescription.cpp" line="+38"/>
        <location filename="../traffic/LineTrainDescription.cpp" line="+57"/>
        <source>%1 of %2 along the line</source>
        <translation>%1 sur les %2 de la ligne</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Off the line</source>
        <translation>Hors de la ligne</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 to the far terminus</source>
        <translation>%1 jusqu’au terminus d’arrivée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 to the start terminus</source>
        <translation>%1 jusqu’au terminus de départ</translation>
    </message>
    <message>
        <location filename="../traffic/TrainTexts.cpp" line="-38"/>
        <source>segment %1</source>
        <translation>tronçon %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>outbound</source>
        <translation>aller</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>inbound</source>
        <translation>retour</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>x %1, y %2</source>
        <translation>x %1&#xa0;; y %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 s</source>
        <translation>%1&#xa0;s</translation>
    </message>
</context>
<context>
    <name>UnfinishedLineText</name>
    <message>
        <location filename="../app/editor/UnfinishedLineText.cpp" line="+18"/>
        <source>Line %1 needs at least two vertices: click the map to add them.</source>
        <translation>La ligne %1 a besoin d’au moins deux sommets&#xa0;: cliquez sur la carte pour les ajouter.</translation>
    </message>
</context>
<context>
    <name>WindowTitle</name>
    <message>
        <location filename="../app/WindowTitle.cpp" line="+14"/>
        <source>paused</source>
        <translation>en pause</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>muted</source>
        <translation>son coupé</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>editing</source>
        <translation>modification</translation>
    </message>
</context>
</TS>
