// The French texts (fr): each key of strings/texts.hpp, said for performers.
#include "strings/string_table.hpp"

namespace velkor {

// A const object at namespace scope is private to its source file in C++ unless it was first
// declared extern. This declaration is what lets another source file link to the table; without it
// the definition below would still compile, but a reference from elsewhere would not resolve. The
// bounds are left open, so entries can be added without touching the declaration.
extern const Translation kFrench[];
// Exported beside the table because a file that sees only the open-ended declaration cannot take
// the array's size. It needs extern for the same reason as the table.
extern const std::size_t kFrenchCount;

// Each entry names its key, so position carries no meaning here, and writeTranslationFile() sorts
// before writing. Adjacent literals are joined with nothing between them, so the space closing a
// piece must stay or two words run together. Names in braces, such as {n} or {card}, should keep
// their exact spelling when a text is reworded. Some texts begin with a space or a comma, as
// TrainerMostConfused and TrainerAlsoConfused do, because they read on from a sentence before
// them. Several quote others: Step6Text names the labels of ZeroTouch, LockingDelay and
// RevealDelay, so renaming a label means changing the instructions too.
const Translation kFrench[] = {
    {TextKey::AppName, "VELKOR"},
    {TextKey::Start, "START"},
    {TextKey::Menu, "MENU"},
    {TextKey::Back, "RETOUR"},
    {TextKey::CloseTitle, "X"},
    {TextKey::Close, "Fermer"},
    {TextKey::MenuInstructions, "MODE D’EMPLOI"},
    {TextKey::MenuSettings, "RÉGLAGES"},
    {TextKey::MenuAbout, "À PROPOS"},
    {TextKey::MenuRate, "NOTER VELKOR"},
    {TextKey::MenuQuorvane, "QUORVANE"},
    {TextKey::PreShowCheck, "VÉRIFICATION AVANT SPECTACLE"},
    {TextKey::PreShowCheckHint,
     "Capteurs, déclencheur, écran et stockage de ce téléphone ; et l’entraîneur."},
    {TextKey::ZeroTouch, "Zéro contact"},
    {TextKey::ZeroTouchHint, "Velkor se verrouille seul sur la carte : aucun toucher ne la révèle."},
    {TextKey::RevealDelay, "Délai de révélation"},
    {TextKey::RevealDelayHint, "Du verrouillage à la révélation."},
    {TextKey::LockingDelay, "Délai de verrouillage"},
    {TextKey::LockingDelayHint,
     "Combien de temps la carte doit rester la même avant que Velkor s’y verrouille."},
    {TextKey::TapticNotification, "Signal vibrant"},
    {TextKey::TapticHint, "Une courte vibration au moment où la carte se verrouille."},
    {TextKey::SuitSensitivity, "Sensibilité des couleurs"},
    {TextKey::SuitSensitivityHint,
     "Jusqu’où une rotation doit aller pour atteindre Cœur ou Trèfle : Faible est une large rotation, Élevée "
     "une petite."},
    {TextKey::PracticeMode, "Mode entraînement"},
    {TextKey::PracticeModeHint, "Affiche dans un coin la carte en cours de choix pendant que vous répétez."},
    {TextKey::RealCardRevelation, "Vraie carte"},
    {TextKey::RealCardHint,
     "Après la révélation, un déclenchement de plus change la carte en une carte que vous pouvez déplacer."},
    {TextKey::SecretProtection, "Protection du secret"},
    {TextKey::ProtectionHint,
     "Demande Face ID, Touch ID ou votre code avant d’ouvrir le mode d’emploi ou les réglages."},
    {TextKey::NoVibrationReason, "Pas de vibration sur cet appareil."},
    {TextKey::NoDeviceLockReason, "Aucun verrouillage de l’appareil ici."},
    {TextKey::LinkArrow, ">"},
    {TextKey::SecondsOne, "{n} s"},
    {TextKey::SecondsOther, "{n} s"},
    {TextKey::SensitivityLow, "Faible"},
    {TextKey::SensitivityNormal, "Normale"},
    {TextKey::SensitivityHigh, "Élevée"},
    {TextKey::Step1Title, "1. Le secret"},
    {TextKey::Step1Text,
     "Un spectateur pense à une carte, n’importe laquelle, et le téléphone la nomme. Le secret est entre vos "
     "mains : pendant que le spectateur se concentre, la façon dont vous tenez le téléphone indique la carte "
     "à Velkor. L’inclinaison du téléphone choisit la valeur, sa rotation choisit la couleur. Personne ne "
     "vous voit appuyer sur quoi que ce soit."},
    {TextKey::Step2Title, "2. La valeur : incliner"},
    {TextKey::Step2Text,
     "Imaginez les treize valeurs disposées sur l’écran comme un clavier, avec le 7 au milieu. À plat, le "
     "téléphone lit 7. Pour choisir une autre valeur, inclinez le téléphone vers sa case en abaissant ce "
     "bord "
     "ou ce coin : une légère inclinaison (environ 5 à 14 degrés) atteint les cases voisines du 7, une "
     "inclinaison nette (15 degrés ou plus) les cases du bord. Bord du haut vers le bas : 4, puis 2. Bord du "
     "bas vers le bas : 10, puis Dame. Bord gauche vers le bas : 6, puis 5. Bord droit vers le bas : 8, puis "
     "9. Un coin vers le bas : As (en haut à gauche), 3 (en haut à droite), Valet (en bas à gauche) ou Roi "
     "(en bas à droite)."},
    {TextKey::Step3Title, "3. La couleur : tourner"},
    {TextKey::Step3Text,
     "Quand la présentation commence, Velkor note la direction vers laquelle pointe le téléphone. Gardez "
     "cette direction, ou tournez légèrement vers la gauche, pour Carreau ; tournez légèrement vers la "
     "droite pour Pique. Tournez plus loin vers la gauche pour Cœur et plus loin vers la droite pour Trèfle. "
     "Tournez le téléphone à plat, comme sur une platine, en gardant l’inclinaison de la valeur. Jusqu’où va "
     "« légèrement », c’est la Sensibilité des couleurs dans les réglages : 45 degrés en Faible, 30 en "
     "Normale, 15 en Élevée."},
    {TextKey::Step4Title, "4. Lancer la présentation"},
    {TextKey::Step4Text,
     "Demandez au public de nommer ou de tirer une carte d’un jeu et de s’y concentrer. Touchez Start : "
     "l’écran devient noir. Pendant qu’ils choisissent, couvrez un instant du doigt le capteur de proximité "
     "en haut de l’écran, comme si vous teniez simplement le téléphone. Velkor est alors activé et note la "
     "direction vers laquelle pointe le téléphone. Sur un appareil sans capteur de proximité, faites plutôt "
     "glisser un doigt sur l’écran noir."},
    {TextKey::Step4TabletText,
     "Invitez le public à nommer ou à tirer une carte d’un jeu et à se concentrer sur son choix. Pendant "
     "qu’il choisit, faites glisser rapidement un doigt sur l’écran. Velkor est maintenant activé !"},
    {TextKey::Step5Title, "5. Révéler d’un toucher"},
    {TextKey::Step5Text,
     "Inclinez et tournez le téléphone vers la carte du spectateur et tenez-le ainsi. Touchez ensuite "
     "l’écran "
     "noir là où la carte doit apparaître : elle naît de l’endroit même que vous avez touché et l’écran se "
     "rallume. C’est ainsi que Velkor révèle tant que Zéro contact est désactivé."},
    {TextKey::Step6Title, "6. Zéro contact"},
    {TextKey::Step6Text,
     "Avec Zéro contact activé dans les réglages, vous ne touchez jamais l’écran. Chaque seconde, Velkor lit "
     "la carte que vous tenez ; quand elle est restée la même pendant le Délai de verrouillage (9 secondes "
     "au "
     "départ), Velkor s’y verrouille et la carte apparaît d’elle-même environ un Délai de révélation plus "
     "tard (15 secondes au départ). Chaque changement d’inclinaison ou de rotation relance le compte, alors "
     "allez d’abord à la carte, puis ne bougez plus. Une fois verrouillé, posez le téléphone ou tendez-le."},
    {TextKey::Step7Title, "7. La vibration"},
    {TextKey::Step7Text,
     "Activez le Signal vibrant pour sentir une courte vibration au moment où Velkor se verrouille sur la "
     "carte, et savoir quand vous pouvez cesser de rester immobile. Il fonctionne avec Zéro contact, sur les "
     "téléphones qui peuvent vibrer."},
    {TextKey::Step8Title, "8. Mode entraînement"},
    {TextKey::Step8Text,
     "Le mode entraînement vous apprend les inclinaisons et les rotations. L’écran reste allumé et une "
     "petite "
     "image en haut à gauche montre, chaque seconde, la carte que vous choisissez. Elle commence au 7 de "
     "Carreau, la carte d’un téléphone à plat qui n’a pas tourné. Désactivez-le avant de jouer devant un "
     "public."},
    {TextKey::Step9Title, "9. La vraie carte"},
    {TextKey::Step9Text,
     "Vous pouvez renforcer encore l’illusion avec l’effet « Vraie carte » des réglages. Une fois la carte "
     "du "
     "spectateur révélée, couvrez encore une fois le capteur de proximité (ou, sur un appareil qui n’en a "
     "pas, faites glisser un doigt sur l’écran) : le fond de la carte devient blanc et la carte se déplace "
     "du doigt, comme si elle était posée sur la table."},
    {TextKey::Step9TabletText,
     "Vous pouvez rendre l’illusion de Velkor encore plus forte en activant l’effet « Vraie carte » dans le "
     "menu « Réglages ». Une fois la carte du spectateur révélée, faites glisser rapidement un doigt sur "
     "l’écran encore une fois. Le fond de la carte devient blanc et la carte peut être déplacée !"},
    {TextKey::Step10Title, "10. Recommencer"},
    {TextKey::Step10Text,
     "Secouez le téléphone à tout moment pour recommencer : il vibre brièvement, l’écran redevient noir et "
     "Velkor attend un nouveau déclenchement, en notant la direction à nouveau. Pour quitter la présentation "
     "et revenir à l’écran principal, posez deux doigts immobiles sur l’écran noir pendant une seconde et "
     "demie ; là où il existe un bouton ou un geste Retour, revenir en arrière fait de même."},
    {TextKey::Step11Title, "11. Garder le secret"},
    {TextKey::Step11Text,
     "Activez la Protection du secret dans les réglages et Velkor demande votre Face ID, votre Touch ID ou "
     "votre code avant d’ouvrir le mode d’emploi ou les réglages, pour qu’aucun spectateur curieux ne "
     "découvre la méthode."},
    {TextKey::VersionLine, "©{year} Tamrix {app} v{version}"},
    {TextKey::LinkWebsite, "Site web"},
    {TextKey::LinkFacebook, "Facebook"},
    {TextKey::LinkTwitter, "Twitter"},
    {TextKey::LinkFeedback, "Envoyer un avis"},
    {TextKey::LinkLumorax, "Collection Lumorax"},
    {TextKey::Thanks,
     "Merci de présenter Velkor ! Merci aux magiciens qui ont testé chaque inclinaison et chaque rotation, "
     "et à chaque artiste qui garde le secret. Racontez-nous les réactions de votre public : nous lisons "
     "chaque message."},
    {TextKey::Rights,
     "Velkor © Tamrix. Tous droits réservés. La méthode de ce tour, ses images et ses textes ne peuvent être "
     "copiés, vendus ni montrés sans l’autorisation de l’auteur."},
    {TextKey::QuorvaneCollection, "Collection\rQuorvane"},
    {TextKey::LumoraxCollection, "Collection\rLumorax"},
    {TextKey::ComingSoon, "Bientôt disponible…"},
    {TextKey::CataloguePage, "Page {page} sur {pages} du catalogue"},
    {TextKey::MailSubject, "{app} , Avis"},
    {TextKey::MailBody,
     "\n\n\n\n Version de l’app : {version}\n Version de {system} : {systemVersion}\n Type d’appareil : "
     "{device}"},
    {TextKey::PanelPage, "Page {page} sur {pages}"},
    {TextKey::ValueAce, "As"},
    {TextKey::Value2, "2"},
    {TextKey::Value3, "3"},
    {TextKey::Value4, "4"},
    {TextKey::Value5, "5"},
    {TextKey::Value6, "6"},
    {TextKey::Value7, "7"},
    {TextKey::Value8, "8"},
    {TextKey::Value9, "9"},
    {TextKey::Value10, "10"},
    {TextKey::ValueJack, "Valet"},
    {TextKey::ValueQueen, "Dame"},
    {TextKey::ValueKing, "Roi"},
    {TextKey::SuitHearts, "Cœur"},
    {TextKey::SuitDiamonds, "Carreau"},
    {TextKey::SuitSpades, "Pique"},
    {TextKey::SuitClubs, "Trèfle"},
    {TextKey::MarkHearts, "Co"},
    {TextKey::MarkDiamonds, "Ca"},
    {TextKey::MarkSpades, "P"},
    {TextKey::MarkClubs, "T"},
    {TextKey::CardName, "{value} de {suit}"},
    {TextKey::CheckReady, "Prêt pour le spectacle"},
    {TextKey::ThingsToFixOne, "{n} point à corriger"},
    {TextKey::ThingsToFixOther, "{n} points à corriger"},
    {TextKey::RowMotion, "Accès au mouvement"},
    {TextKey::RowAccelerometer, "Accéléromètre"},
    {TextKey::RowCalibration, "Téléphone à plat"},
    {TextKey::RowCompass, "Boussole"},
    {TextKey::RowTrigger, "Déclencheur"},
    {TextKey::RowWakeLock, "L’écran reste allumé"},
    {TextKey::RowInstalled, "Installée"},
    {TextKey::RowOffline, "Fonctionne hors ligne"},
    {TextKey::RowPersist, "Stockage conservé"},
    {TextKey::RowStorage, "Stockage des réglages"},
    {TextKey::RowVibration, "Vibration"},
    {TextKey::RowAuthenticatorIos, "Face ID / Touch ID"},
    {TextKey::RowAuthenticatorAndroid, "Verrouillage / empreinte"},
    {TextKey::RowAuthenticatorDesktop, "Connexion à l’appareil"},
    {TextKey::AllowMotion, "AUTORISER"},
    {TextKey::Train, "S’ENTRAÎNER"},
    {TextKey::TriggerBox, "Déclencheur : glissez un doigt ici, ou couvrez le capteur"},
    {TextKey::TriggerBoxSensor, "Déclencheur : couvrez le capteur une fois"},
    {TextKey::TriggerBoxFinger, "Déclencheur : glissez un doigt ici une fois"},
    {TextKey::TiltAt, "{where}"},
    {TextKey::TiltNone, "Inclinaison : pas encore de mesure"},
    {TextKey::TrainerTitle, "Entraînement"},
    {TextKey::TrainerScore, "Score {right} sur {tries}"},
    {TextKey::TrainerGo, "GO"},
    {TextKey::TrainerNew, "NOUVELLE"},
    {TextKey::TrainerReset, "EFFACER L’HISTORIQUE"},
    {TextKey::TrainerResetConfirm, "TOUCHEZ ENCORE : EFFACER {n} ESSAIS"},
    {TextKey::TrainerAsk, "Carte à entrer : {card}"},
    {TextKey::TrainerAskEntering, "Carte à entrer : {card} – déclencheur, inclinaison, rotation"},
    {TextKey::TrainerReadRight, "Lu : {read} – juste (demandé : {asked})"},
    {TextKey::TrainerReadWrong, "Lu : {read} – faux (demandé : {asked})"},
    {TextKey::TrainerReadNothing, "rien"},
    {TextKey::TrainerMargins, "Valeur : {value}. Couleur : {suit}."},
    {TextKey::TrainerNoTilt, "aucune inclinaison lue"},
    {TextKey::TrainerNoTurn, "aucune rotation lue"},
    {TextKey::TrainerFirstTry, "Touchez GO, puis entrez la carte comme en spectacle."},
    {TextKey::TrainerPick, "Ou choisissez-la : touchez une case et une couleur."},
    {TextKey::TrainerDialCaption, "Rotation : le départ en haut"},
    {TextKey::TrainerAccuracyCaption, "Réussite par valeur et par couleur"},
    {TextKey::TrainerNoTries, "Aucun essai gardé pour l’instant."},
    {TextKey::TrainerTriesKept, "{right} justes sur les {tries} derniers essais gardés."},
    {TextKey::TrainerMostConfused, " Le plus confondu : {asked} lu comme {read} \u00d7{times}"},
    {TextKey::TrainerAlsoConfused, ", {asked} lu comme {read} \u00d7{times}"},
    {TextKey::TiltNoneYet, "Inclinaison : aucune"},
    {TextKey::ShowOptions, "OPTIONS DU SPECTACLE"},
    {TextKey::ShowOptionsHint,
     "Avertissements discrets et autres choix pour un spectacle : chacun désactivé jusqu’à ce que vous "
     "l’activiez."},
    {TextKey::Step3AheadText,
     "Quand la présentation commence, Velkor note la direction vers laquelle pointe le téléphone. Gardez "
     "cette direction, ou tournez un peu d’un côté ou de l’autre, pour Carreau ; tournez vers la droite pour "
     "Pique, plus loin pour Trèfle, et vers la gauche pour Cœur. Tournez le téléphone à plat, comme sur une "
     "platine, en gardant l’inclinaison de la valeur. Une zone est aussi large que la Sensibilité des "
     "couleurs dans les réglages : 45 degrés en Faible, 30 en Normale, 15 en Élevée."},
    {TextKey::TrainerAskPosition, "Position à entrer : {position}, {card}"},
    {TextKey::TrainerAskPositionEntering,
     "Position à entrer : {position}, {card} – déclencheur, inclinaison, rotation"},
    {TextKey::OptionNearBorder, "Alerte de bord"},
    {TextKey::OptionNearBorderHint,
     "Zéro contact : deux courtes vibrations au verrouillage quand l’inclinaison était à moins de 1,5 degré "
     "du bord d’une case ou la rotation à moins de 5 degrés de celui d’une couleur (ou sans boussole) : "
     "secouez et entrez-la à nouveau."},
    {TextKey::OptionDiamondsAhead, "Carreau droit devant"},
    {TextKey::OptionDiamondsAheadHint,
     "La direction de départ est le milieu de Carreau, pas son bord : chaque zone de couleur se décale d’une "
     "demi-zone vers la droite."},
    {TextKey::OptionPhotoReveal, "Révélation photo"},
    {TextKey::OptionPhotoRevealHint,
     "La carte apparaît comme une photo ordinaire d’une carte sur une table, dans une simple visionneuse, "
     "comme si vous aviez ouvert une image. Pas de vraie carte."},
    {TextKey::OptionScratchReveal, "Révélation à gratter"},
    {TextKey::OptionScratchRevealHint,
     "L’écran reste noir : le doigt du spectateur fait apparaître la carte là où il passe, et la carte "
     "entière arrive quand la moitié est grattée. Pas de vraie carte."},
    {TextKey::OptionSlowDevelop, "Révélation lente"},
    {TextKey::OptionSlowDevelopHint,
     "La carte se développe en huit secondes, comme une photo instantanée, dès le verrouillage ou le "
     "toucher. Pas de vraie carte."},
    {TextKey::OptionMemorisedDeck, "Jeu mémorisé"},
    {TextKey::OptionMemorisedDeckHint,
     "La carte entrée représente sa position (Cœur de l’as au roi 1 à 13, Carreau 14 à 26, Pique 27 à 39, "
     "Trèfle 40 à 52) : la carte à cette position de votre chapelet est révélée. Le chapelet suit l’ordre "
     "d’un jeu neuf tant que vous n’entrez pas le vôtre."},
    {TextKey::EditStack, "MODIFIER LE CHAPELET"},
    {TextKey::YourStack, "VOTRE CHAPELET"},
    {TextKey::StartOver, "RECOMMENCER"},
    {TextKey::Undo, "ANNULER"},
    {TextKey::StackEntering,
     "Touchez les cartes de votre chapelet depuis le haut : {n} sur 52. Il est gardé à la 52e ; ANNULER "
     "retire la dernière."},
    {TextKey::StackStored, "Le numéro de chaque carte est sa place dans votre chapelet."},
    {TextKey::StackNewDeck, "L’ordre d’un jeu neuf. RECOMMENCER pour toucher le vôtre dans l’ordre."},
    {TextKey::StackDamaged, " (Le chapelet gardé était abîmé.)"},
    {TextKey::LanguageTitle, "Langue"},
    {TextKey::LanguageHint,
     "La langue de l’app, dès son prochain lancement : celle du téléphone, ou celle que vous choisissez."},
    {TextKey::LanguagePhone, "Celle du téléphone : {language}"},
    {TextKey::CheckAsking, "demande en cours…"},
    {TextKey::CheckWait, "Attendez un instant."},
    {TextKey::CheckRefused, "refusé"},
    {TextKey::CheckUnknown, "inconnu"},
    {TextKey::CheckNotAvailable, "non disponible"},
    {TextKey::DecimalMark, ","},
    {TextKey::MotionNotAsked, "pas encore demandé"},
    {TextKey::MotionNoSensors, "aucun capteur de mouvement"},
    {TextKey::MotionAllowedSilent, "autorisé, mais aucune mesure n’arrive"},
    {TextKey::MotionAllowedWaiting, "autorisé, en attente de mesures"},
    {TextKey::MotionAllowedArriving, "autorisé, les mesures arrivent"},
    {TextKey::MotionUnaskedSilent, "aucune question nécessaire, mais aucune mesure n’arrive"},
    {TextKey::MotionUnaskedWaiting, "aucune question nécessaire, en attente de mesures"},
    {TextKey::MotionUnaskedArriving, "aucune question nécessaire, les mesures arrivent"},
    {TextKey::MotionFixIosNotAsked, "Touchez AUTORISER, puis Autoriser."},
    {TextKey::MotionFixIosAsking, "Répondez à la question à l’écran : Autoriser."},
    {TextKey::MotionFixIosDenied,
     "Fermez cet onglet ou l’app, rouvrez-le, touchez AUTORISER, puis Autoriser."},
    {TextKey::MotionFixIosSilent, "Aucune mesure n’arrive : fermez cet onglet ou l’app et rouvrez-le."},
    {TextKey::MotionFixAndroid,
     "Chrome : menu à trois points, Paramètres, Paramètres des sites, Capteurs de mouvement : autorisez ce "
     "site, puis rechargez."},
    {TextKey::MotionFixDesktop,
     "Cet ordinateur n’envoie aucun mouvement : répétez avec le pavé de capteurs, vérifiez sur le téléphone "
     "de votre spectacle."},
    {TextKey::AccelRate, "{rate} mesures/s"},
    {TextKey::AccelRateWaiting, "{rate} mesures/s, en attente"},
    {TextKey::AccelSlowFix, "Les mesures arrivent lentement : fermez les autres apps et onglets."},
    {TextKey::AccelNoneFix, "Aucune mesure d’inclinaison. {fix}"},
    {TextKey::FlatNoReadings, "aucune mesure"},
    {TextKey::FlatNoReadingsFix, "Il faut des mesures d’inclinaison : voir Accéléromètre."},
    {TextKey::FlatWaiting, "en attente d’un téléphone immobile"},
    {TextKey::FlatLayFix, "Posez le téléphone à plat, écran vers le haut, et gardez-le immobile."},
    {TextKey::FlatUp, "z {z} g, signe attendu"},
    {TextKey::FlatDown, "z {z} g, face cachée ou axes inversés"},
    {TextKey::FlatDownFix,
     "Posez le téléphone écran vers le haut ; s’il l’est déjà, l’inclinaison serait lue inversée : utilisez "
     "un autre navigateur."},
    {TextKey::FlatTilted, "z {z} g, pas à plat"},
    {TextKey::CompassWaiting, "en attente de caps"},
    {TextKey::CompassNone, "aucun cap"},
    {TextKey::CompassNoneFix, "Aucune mesure de la boussole. {fix}"},
    {TextKey::CompassSilent, "aucun cap depuis 2 s"},
    {TextKey::CompassSilentFix,
     "Décrivez un huit avec le téléphone ; si aucun cap n’arrive, ce téléphone ou ce navigateur n’a pas de "
     "boussole."},
    {TextKey::CompassStill, "active, instabilité : gardez le téléphone immobile"},
    {TextKey::CompassJitter, "active, instabilité {jitter}°"},
    {TextKey::CompassNoAccuracyStill, "active, précision aucune, instabilité : gardez le téléphone immobile"},
    {TextKey::CompassNoAccuracyJitter, "active, précision aucune, instabilité {jitter}°"},
    {TextKey::CompassAccuracyStill,
     "active, précision ±{accuracy}°, instabilité : gardez le téléphone immobile"},
    {TextKey::CompassAccuracyJitter, "active, précision ±{accuracy}°, instabilité {jitter}°"},
    {TextKey::CompassCalibrateFix, "Calibrez la boussole : décrivez un huit avec le téléphone."},
    {TextKey::CompassStillFix, "Posez le téléphone immobile pour mesurer la boussole."},
    {TextKey::CompassWandersFix,
     "La boussole dérive : éloignez-vous des aimants et des tables en métal, puis calibrez (un huit)."},
    {TextKey::CompassWaversFix,
     "La boussole hésite : éloignez-vous du métal, des haut-parleurs et des aimants."},
    {TextKey::TriggerProximityTried, "capteur de proximité, essayé"},
    {TextKey::TriggerProximityUntried, "capteur de proximité, pas essayé"},
    {TextKey::TriggerProximityFix, "Couvrez une fois le capteur de proximité en haut de l’écran."},
    {TextKey::TriggerFingerTried, "mouvement du doigt, essayé"},
    {TextKey::TriggerFingerUntried, "mouvement du doigt, pas essayé"},
    {TextKey::TriggerFingerFix, "Glissez une fois un doigt sur la zone du déclencheur."},
    {TextKey::WakeOn, "l’écran reste allumé"},
    {TextKey::WakeUnsupported, "non pris en charge"},
    {TextKey::WakeFixIos,
     "L’écran peut se mettre en veille en plein spectacle : pour le spectacle, réglez Verrouillage auto sur "
     "Jamais (Réglages, Luminosité et affichage)."},
    {TextKey::WakeFixAndroid,
     "L’écran peut se mettre en veille en plein spectacle : pour le spectacle, réglez la mise en veille de "
     "l’écran au plus long (Paramètres, Affichage)."},
    {TextKey::WakeFixDesktop,
     "L’écran peut se mettre en veille en plein spectacle : pour le spectacle, désactivez la mise en veille "
     "de l’écran dans les réglages d’alimentation du système."},
    {TextKey::InstalledYes, "installée"},
    {TextKey::InstalledBrowser, "dans le navigateur"},
    {TextKey::InstallFixIos, "Installer : Partager, puis Sur l’écran d’accueil ; ouvrez-la depuis là."},
    {TextKey::InstallFixAndroid,
     "Installer : le menu à trois points du navigateur, puis Installer l’application ; ouvrez-la depuis là."},
    {TextKey::InstallFixDesktop,
     "Installez-la avec l’icône d’installation de la barre d’adresse, ou le menu du navigateur ; ouvrez-la "
     "depuis là."},
    {TextKey::OfflineKept, "tous les fichiers gardés"},
    {TextKey::OfflineNotYet, "pas encore tous les fichiers gardés"},
    {TextKey::OfflineNotYetFix, "Restez en ligne un instant avec l’app ouverte, puis vérifiez de nouveau."},
    {TextKey::OfflineCountingFix, "Le navigateur compte les fichiers gardés : attendez un instant."},
    {TextKey::OfflineNone, "pas de mode hors ligne"},
    {TextKey::OfflineNoneFix,
     "Ce navigateur ne peut pas garder l’app hors ligne : gardez une connexion pour le spectacle."},
    {TextKey::OfflineUnknownFix, "Gardez une connexion pour le spectacle."},
    {TextKey::PersistGranted, "accordé"},
    {TextKey::PersistNotGranted, "non accordé"},
    {TextKey::PersistFix, "Le navigateur peut effacer les réglages quand l’espace manque : installez l’app."},
    {TextKey::PersistAskingFix,
     "Répondez à la question du navigateur sur la conservation des données (Autoriser), s’il en affiche "
     "une."},
    {TextKey::StorageOk, "lisible et modifiable"},
    {TextKey::StorageUnreadable, "illisible"},
    {TextKey::StorageReadOnly, "lecture seule"},
    {TextKey::StorageUnreadableFixIos,
     "Les réglages ne peuvent pas être lus : autorisez le stockage de ce site, quittez la navigation "
     "privée."},
    {TextKey::StorageUnreadableFixAndroid,
     "Les réglages ne peuvent pas être lus : autorisez le stockage de ce site, quittez l’onglet de "
     "navigation privée."},
    {TextKey::StorageUnreadableFixDesktop,
     "Les réglages ne peuvent pas être lus : autorisez le stockage de ce site, quittez la fenêtre privée."},
    {TextKey::StorageReadOnlyFixIos,
     "Les réglages ne seront pas gardés : libérez de l’espace ou quittez la navigation privée."},
    {TextKey::StorageReadOnlyFixAndroid,
     "Les réglages ne seront pas gardés : libérez de l’espace ou quittez l’onglet de navigation privée."},
    {TextKey::StorageReadOnlyFixDesktop,
     "Les réglages ne seront pas gardés : libérez de l’espace ou quittez la fenêtre privée."},
    {TextKey::VibrationYes, "disponible : le Signal vibrant vibre"},
    {TextKey::VibrationFix,
     "Le Signal vibrant ne vibrera pas ici : comptez vous-même le délai de verrouillage."},
    {TextKey::VibrationIdle, "non disponible : le Signal vibrant resterait muet"},
    {TextKey::AuthYes, "disponible : la Protection du secret demande"},
    {TextKey::AuthFixIos,
     "La Protection du secret ne peut pas demander ici : le mode d’emploi et les réglages s’ouvrent pour "
     "tous. Configurez Face ID ou Touch ID (Réglages, Face ID et code)."},
    {TextKey::AuthFixAndroid,
     "La Protection du secret ne peut pas demander ici : le mode d’emploi et les réglages s’ouvrent pour "
     "tous. Configurez un verrouillage de l’écran avec empreinte (Paramètres, Sécurité)."},
    {TextKey::AuthFixDesktop,
     "La Protection du secret ne peut pas demander ici : le mode d’emploi et les réglages s’ouvrent pour "
     "tous. Configurez la connexion de l’ordinateur (Touch ID, Windows Hello)."},
    {TextKey::AuthIdle, "non disponible : la Protection du secret ne demanderait pas"},
    {TextKey::AdviceAwayFurther, "{deg} de plus en l’éloignant de vous"},
    {TextKey::AdviceAway, "{deg} en l’éloignant de vous"},
    {TextKey::AdviceTowardFurther, "{deg} de plus vers vous"},
    {TextKey::AdviceToward, "{deg} vers vous"},
    {TextKey::AdviceRightFurther, "{deg} de plus vers la droite"},
    {TextKey::AdviceRight, "{deg} vers la droite"},
    {TextKey::AdviceLeftFurther, "{deg} de plus vers la gauche"},
    {TextKey::AdviceLeft, "{deg} vers la gauche"},
    {TextKey::AdviceTilt, "inclinez {move} (lu : {cell})"},
    {TextKey::AdviceTiltBoth, "inclinez {first} et {second} (lu : {cell})"},
    {TextKey::AdviceCell, "case {cell}"},
    {TextKey::AdviceInsideCell, "{deg} dans la case {cell}"},
    {TextKey::AdviceInsideCellNearest, "{deg} dans la case {cell}, près de {across}"},
    {TextKey::AdviceInsideSuit, "{deg} dans {suit}, près de {other}"},
    {TextKey::AdviceTurnLeft, "{deg} dans {suit} : tournez à gauche"},
    {TextKey::AdviceTurnRight, "{deg} dans {suit} : tournez à droite"},
    {TextKey::AdviceTurnLeftInto, "{deg} dans {suit} : tournez à gauche jusqu’à {asked}"},
    {TextKey::AdviceTurnRightInto, "{deg} dans {suit} : tournez à droite jusqu’à {asked}"},
    {TextKey::AccelTilt, "{detail}, inclinaison {cell}"},
};
// Has to stand after the table, in this file, where the array's full size is known. Dividing the
// size of the whole array by that of one entry gives the number of entries, so adding or removing
// a text needs no change here. The value is a compile-time constant, so it is already set when
// other static objects are being initialised.
const std::size_t kFrenchCount = sizeof(kFrench) / sizeof(kFrench[0]);

}  // namespace velkor
