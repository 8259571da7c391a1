<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AccessibleNames</name>
    <message>
        <location filename="../app/accessibility/AccessibleNames.cpp" line="+67"/>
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
    <name>CityTraffic</name>
    <message>
        <location filename="../traffic/CityTraffic.cpp" line="+150"/>
        <source>City line</source>
        <translation>Ligne de la ville</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../app/CommandLine.cpp" line="+54"/>
        <source>%1. Try &apos;mivel --help&apos;.</source>
        <translation>%1. Essayez «&#xa0;mivel --help&#xa0;».</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>An animation of an automated light-metro line over a city map.</source>
        <translation>Animation d’une ligne de métro léger automatique sur la carte d’une ville.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start at N times real time: %1.</source>
        <translation>Démarrer à N fois le temps réel&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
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
        <location line="+7"/>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <location line="-9"/>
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
        <location line="+4"/>
        <source>Where --screenshot-after saves the frame; or else a line file to show, ending in .json.</source>
        <translation>Où --screenshot-after enregistre l’image&#xa0;; sinon, un fichier de ligne à afficher, en .json.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>[FILE]</source>
        <translation>[FICHIER]</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>unknown option &apos;%1%2&apos;</source>
        <translation>option inconnue «&#xa0;%1%2&#xa0;»</translation>
    </message>
    <message>
        <location line="+31"/>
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
        <location line="+4"/>
        <source>only one of a line file, --edit and --new may be given</source>
        <translation>un seul parmi un fichier de ligne, --edit et --new peut être donné</translation>
    </message>
    <message>
        <location line="+6"/>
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
</context>
<context>
    <name>LineFileMessages</name>
    <message>
        <location filename="../linefile/LineFileMessages.cpp" line="+19"/>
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
        <location line="+24"/>
        <source>cannot be read: %1.</source>
        <translation>ne peut pas être lu&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>too large for a line file; it must be at most %1 bytes.</source>
        <translation>trop gros pour un fichier de ligne&#xa0;; il doit faire au plus %1 octets.</translation>
    </message>
    <message>
        <location line="+2"/>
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
        <source>version %1 is not known; this program reads version %2.</source>
        <translation>la version %1 est inconnue&#xa0;; ce programme lit la version %2.</translation>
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
        <location filename="../traffic/LineFileTraffic.cpp" line="+198"/>
        <source>Map of %1 with the line %2.</source>
        <translation>Carte «&#xa0;%1&#xa0;» avec la ligne %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Map of %1 with the lines %2.</source>
        <translation>Carte «&#xa0;%1&#xa0;» avec les lignes %2.</translation>
    </message>
    <message>
        <location filename="../app/editor/EditTraffic.cpp" line="+59"/>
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
        <location filename="../app/editor/EditPanel.cpp" line="+70"/>
        <source>Line file</source>
        <translation>Fichier de ligne</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Saved as</source>
        <translation>Enregistré sous</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Lines</source>
        <translation>&amp;Lignes</translation>
    </message>
    <message>
        <location line="+4"/>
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
        <location line="+62"/>
        <source>Not saved yet</source>
        <translation>Pas encore enregistré</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>(unfinished)</source>
        <translation>(inachevée)</translation>
    </message>
</context>
<context>
    <name>Mivel::TFollowedTrain</name>
    <message>
        <location filename="../app/follow/FollowedTrain.cpp" line="+28"/>
        <source>Selected train</source>
        <translation>Rame sélectionnée</translation>
    </message>
    <message>
        <location line="+72"/>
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
    <name>Mivel::TForm1</name>
    <message>
        <location filename="../app/Unit1.cpp" line="+142"/>
        <source>Reverse every train (S)</source>
        <translation>Inverser le sens de toutes les rames (S)</translation>
    </message>
    <message>
        <location line="+1"/>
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
</context>
<context>
    <name>Mivel::TLineEditor</name>
    <message>
        <location filename="../app/editor/LineEditor.cpp" line="+33"/>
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
        <location line="+7"/>
        <source>Choose the map to draw lines on</source>
        <translation>Choisir la carte sur laquelle tracer des lignes</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The line file &quot;%1&quot; has changes that are not saved.</source>
        <translation>Le fichier de ligne «&#xa0;%1&#xa0;» a des modifications non enregistrées.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save them before going on?</source>
        <translation>Les enregistrer avant de continuer&#xa0;?</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>There is no map to draw lines on.</source>
        <translation>Il n’y a pas de carte sur laquelle tracer des lignes.</translation>
    </message>
    <message>
        <location line="+69"/>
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
        <location line="+29"/>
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
        <location filename="../app/linefile/LineFileOpener.cpp" line="+33"/>
        <source>The line file &quot;%1&quot; cannot be opened.</source>
        <translation>Le fichier de ligne «&#xa0;%1&#xa0;» ne peut pas être ouvert.</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>… and %n more.</source>
        <translation>
            <numerusform>… et %n autre.</numerusform>
            <numerusform>… et %n autres.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Line files (*.mivel.json);;JSON files (*.json);;All files (*)</source>
        <translation>Fichiers de ligne (*.mivel.json);;Fichiers JSON (*.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open a line file</source>
        <translation>Ouvrir un fichier de ligne</translation>
    </message>
</context>
<context>
    <name>Mivel::TMapEditing</name>
    <message>
        <location filename="../app/editor/MapEditing.cpp" line="+124"/>
        <source>Insert a vertex</source>
        <translation>Insérer un sommet</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+141"/>
        <source>Add a vertex</source>
        <translation>Ajouter un sommet</translation>
    </message>
    <message>
        <location line="-117"/>
        <source>Move a vertex</source>
        <translation>Déplacer un sommet</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Remove a vertex</source>
        <translation>Retirer un sommet</translation>
    </message>
    <message>
        <location line="+51"/>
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
        <location line="+13"/>
        <source>Remove a station</source>
        <translation>Retirer une station</translation>
    </message>
    <message>
        <location line="+8"/>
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
    <name>PictureBeside</name>
    <message>
        <location filename="../app/editor/PictureBeside.cpp" line="+49"/>
        <source>the map picture could not be copied to %1: %2</source>
        <translation>l’image de la carte n’a pas pu être copiée vers %1&#xa0;: %2</translation>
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
        <location line="+5"/>
        <source>%1 to %2</source>
        <translation>%1 jusqu’à %2</translation>
    </message>
    <message>
        <location filename="../traffic/CityTrainDescription.cpp" line="+38"/>
        <location filename="../traffic/LineTrainDescription.cpp" line="+16"/>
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
