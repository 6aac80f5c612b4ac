// The Italian texts (it): each key of strings/texts.hpp, said for performers.
#include "strings/string_table.hpp"

namespace velkor {

// A const at namespace scope has internal linkage in C++ unless it is first declared extern. This
// declaration lets the definition below, which doesn't repeat the word, be reached from other
// translation units. Without an extern declaration in sight, the table would stay private to this
// file and a use elsewhere would fail to link. Name, element type and constness must agree with
// the definition, or the compiler rejects the pair. The empty brackets leave the array type
// incomplete, so code that sees only this form can index the table but cannot take its sizeof or
// run a range-based for over it.
extern const Translation kItalian[];
// The row count travels beside the table because the open-bounded declaration above doesn't carry
// one, and the table has no closing sentinel row to stop at. A loop over kItalian has to run from
// 0 to kItalianCount - 1; reading the element at kItalianCount itself is out of bounds. This
// constant needs its own extern for the same linkage reason as the array. The name std::size_t
// arrives through string_table.hpp, the one header included here.
extern const std::size_t kItalianCount;

// Braced names are slots and must stay spelled as they are: "{value} di {suit}" with "Asso" and
// "Cuori" reads "Asso di Cuori". Adjacent literals join with nothing between them, so each piece
// carries its own trailing space. Leading spaces or commas, as in StackDamaged and
// TrainerAlsoConfused, let a fragment follow other text. Instructions quote labels from other
// rows, such as CONSENTI, ANNULLA and Attesa dell’aggancio, so rename both together. Degrees and
// seconds in the instructions are plain text: changed behaviour needs new wording. Deck positions
// run by suit in thirteens, so Donna di Quadri is 13 + 12 = 25.
const Translation kItalian[] = {
    {TextKey::AppName, "VELKOR"},
    {TextKey::Start, "START"},
    {TextKey::Menu, "MENU"},
    {TextKey::Back, "INDIETRO"},
    {TextKey::CloseTitle, "X"},
    {TextKey::Close, "Chiudi"},
    {TextKey::MenuInstructions, "ISTRUZIONI"},
    {TextKey::MenuSettings, "IMPOSTAZIONI"},
    {TextKey::MenuAbout, "INFORMAZIONI"},
    {TextKey::MenuRate, "VALUTA VELKOR"},
    {TextKey::MenuQuorvane, "QUORVANE"},
    {TextKey::PreShowCheck, "CONTROLLO PRIMA DELLO SPETTACOLO"},
    {TextKey::PreShowCheckHint, "Sensori, attivatore, schermo e memoria di questo telefono; e l’allenatore."},
    {TextKey::ZeroTouch, "Zero tocchi"},
    {TextKey::ZeroTouchHint, "Velkor si aggancia alla carta da solo: nessun tocco la rivela."},
    {TextKey::RevealDelay, "Attesa della rivelazione"},
    {TextKey::RevealDelayHint, "Dall’aggancio alla rivelazione."},
    {TextKey::LockingDelay, "Attesa dell’aggancio"},
    {TextKey::LockingDelayHint,
     "Quanto a lungo la carta deve restare la stessa prima che Velkor si agganci."},
    {TextKey::TapticNotification, "Avviso a vibrazione"},
    {TextKey::TapticHint, "Una breve vibrazione nel momento in cui la carta si aggancia."},
    {TextKey::SuitSensitivity, "Sensibilità del seme"},
    {TextKey::SuitSensitivityHint,
     "Quanto deve ruotare il telefono per arrivare a Cuori o Fiori: Bassa è una rotazione ampia, Alta una "
     "piccola."},
    {TextKey::PracticeMode, "Modalità prova"},
    {TextKey::PracticeModeHint, "Mostra in un angolo la carta che si sta scegliendo mentre provi."},
    {TextKey::RealCardRevelation, "Carta vera"},
    {TextKey::RealCardHint,
     "Dopo la rivelazione, un attivatore in più trasforma la carta in una che puoi muovere."},
    {TextKey::SecretProtection, "Protezione del segreto"},
    {TextKey::ProtectionHint,
     "Chiede Face ID, Touch ID o il tuo codice prima di aprire Istruzioni o Impostazioni."},
    {TextKey::NoVibrationReason, "Questo dispositivo non vibra."},
    {TextKey::NoDeviceLockReason, "Nessun blocco del dispositivo disponibile qui."},
    {TextKey::LinkArrow, ">"},
    {TextKey::SecondsOne, "{n} s"},
    {TextKey::SecondsOther, "{n} s"},
    {TextKey::SensitivityLow, "Bassa"},
    {TextKey::SensitivityNormal, "Normale"},
    {TextKey::SensitivityHigh, "Alta"},
    {TextKey::Step1Title, "1. Il segreto"},
    {TextKey::Step1Text,
     "Uno spettatore pensa a una carta qualsiasi e il telefono la nomina. Il segreto è nelle tue mani: "
     "mentre "
     "lo spettatore si concentra, il modo in cui tieni il telefono dice la carta a Velkor. L’inclinazione "
     "del "
     "telefono sceglie il valore, la rotazione del telefono sceglie il seme. Nessuno ti vede premere "
     "niente."},
    {TextKey::Step2Title, "2. Il valore: inclinare"},
    {TextKey::Step2Text,
     "Immagina i tredici valori disposti sullo schermo come un tastierino, con il 7 al centro. Disteso in "
     "piano, il telefono legge 7. Per scegliere un altro valore, inclina il telefono verso la sua casella "
     "abbassando quel bordo o quell’angolo: un’inclinazione leggera (da circa 5 a 14 gradi) raggiunge le "
     "caselle accanto al 7, un’inclinazione netta (15 gradi o più) quelle sul bordo. Bordo superiore in "
     "basso: 4, poi 2. Bordo inferiore in basso: 10, poi Donna. Bordo sinistro in basso: 6, poi 5. Bordo "
     "destro in basso: 8, poi 9. Un angolo in basso: Asso (in alto a sinistra), 3 (in alto a destra), Fante "
     "(in basso a sinistra) o Re (in basso a destra)."},
    {TextKey::Step3Title, "3. Il seme: ruotare"},
    {TextKey::Step3Text,
     "Quando inizia l’esibizione, Velkor annota la direzione in cui punta il telefono. Continua a puntare "
     "lì, "
     "o ruota leggermente a sinistra, per Quadri; ruota leggermente a destra per Picche. Ruota più a "
     "sinistra "
     "per Cuori e più a destra per Fiori. Ruota il telefono in piano, come su un giradischi, e mantieni "
     "l’inclinazione del valore. Fin dove arriva «leggermente» lo decide la Sensibilità del seme nelle "
     "Impostazioni: 45 gradi su Bassa, 30 su Normale, 15 su Alta."},
    {TextKey::Step4Title, "4. Iniziare l’esibizione"},
    {TextKey::Step4Text,
     "Chiedi al pubblico di nominare o scegliere una carta da un mazzo e di concentrarsi su di essa. Tocca "
     "Start: lo schermo diventa scuro. Mentre scelgono, copri per un attimo con un dito il sensore di "
     "prossimità in cima allo schermo, come se stessi semplicemente tenendo il telefono. Velkor ora è attivo "
     "e annota la direzione in cui punta il telefono. Su un dispositivo senza sensore di prossimità, fai "
     "invece scorrere un dito sullo schermo scuro."},
    {TextKey::Step4TabletText,
     "Invita il pubblico a nominare o scegliere una carta da un mazzo e a concentrarsi sulla sua scelta. "
     "Mentre sceglie, fai scorrere rapidamente un dito sullo schermo. Velkor ora è attivo!"},
    {TextKey::Step5Title, "5. Rivelare con un tocco"},
    {TextKey::Step5Text,
     "Inclina e ruota il telefono fino alla carta dello spettatore e tienilo lì. Poi tocca lo schermo scuro "
     "dove deve apparire la carta: nasce proprio dal punto che hai toccato e lo schermo si riaccende. Così "
     "Velkor rivela finché Zero tocchi è disattivato."},
    {TextKey::Step6Title, "6. Zero tocchi"},
    {TextKey::Step6Text,
     "Con Zero tocchi attivo nelle Impostazioni non tocchi mai lo schermo. Una volta al secondo Velkor legge "
     "la carta che stai tenendo; quando è rimasta la stessa per l’Attesa dell’aggancio (all’inizio 9 "
     "secondi), Velkor si aggancia e la carta appare da sola circa un’Attesa della rivelazione dopo "
     "(all’inizio 15 secondi). Ogni cambio di inclinazione o di rotazione fa ripartire il conteggio, quindi "
     "vai prima alla carta e poi resta fermo. Una volta agganciata, appoggia il telefono o passalo."},
    {TextKey::Step7Title, "7. La vibrazione"},
    {TextKey::Step7Text,
     "Attiva l’Avviso a vibrazione per sentire una breve vibrazione nel momento in cui Velkor si aggancia "
     "alla carta, così sai quando puoi smettere di stare fermo. Funziona insieme a Zero tocchi, sui telefoni "
     "che possono vibrare."},
    {TextKey::Step8Title, "8. Modalità prova"},
    {TextKey::Step8Text,
     "La modalità prova ti insegna inclinazioni e rotazioni. Lo schermo resta acceso e una piccola immagine "
     "in alto a sinistra mostra, ogni secondo, la carta che stai scegliendo. Parte dal 7 di Quadri, la carta "
     "di un telefono in piano che non ha ruotato. Disattivala prima di esibirti davanti a un pubblico."},
    {TextKey::Step9Title, "9. La carta vera"},
    {TextKey::Step9Text,
     "Puoi rendere l’illusione ancora più forte con l’effetto «Carta vera» nelle Impostazioni. Dopo che la "
     "carta dello spettatore è stata rivelata, copri ancora una volta il sensore di prossimità (o, su un "
     "dispositivo che non lo ha, fai scorrere un dito sullo schermo): lo sfondo della carta diventa bianco e "
     "la carta si può spostare con un dito, come se fosse sul tavolo."},
    {TextKey::Step9TabletText,
     "Puoi rendere l’illusione di Velkor ancora più potente attivando l’effetto «Carta vera» nel menu "
     "«Impostazioni». Dopo che la carta dello spettatore è stata rivelata, fai scorrere rapidamente un dito "
     "sullo schermo ancora una volta. Lo sfondo della carta diventa bianco e la carta si può spostare!"},
    {TextKey::Step10Title, "10. Ricominciare"},
    {TextKey::Step10Text,
     "Scuoti il telefono in qualsiasi momento per ricominciare: dà una breve vibrazione, lo schermo torna "
     "scuro e Velkor attende un nuovo attivatore, annotando di nuovo la direzione quando arriva. Per "
     "lasciare "
     "l’esibizione e tornare alla schermata principale, tieni due dita ferme sullo schermo scuro per un "
     "secondo e mezzo; dove c’è un pulsante o un gesto Indietro, tornare indietro fa lo stesso."},
    {TextKey::Step11Title, "11. Custodire il segreto"},
    {TextKey::Step11Text,
     "Attiva la Protezione del segreto nelle Impostazioni e Velkor chiede il tuo Face ID, Touch ID o codice "
     "prima di aprire Istruzioni o Impostazioni, così nessuno spettatore curioso scopre il metodo."},
    {TextKey::VersionLine, "©{year} Tamrix {app} v{version}"},
    {TextKey::LinkWebsite, "Sito web"},
    {TextKey::LinkFacebook, "Facebook"},
    {TextKey::LinkTwitter, "Twitter"},
    {TextKey::LinkFeedback, "Invia un commento"},
    {TextKey::LinkLumorax, "Collezione Lumorax"},
    {TextKey::Thanks,
     "Grazie di esibirti con Velkor! Grazie ai maghi che hanno provato ogni inclinazione e ogni rotazione, e "
     "a ogni artista che custodisce il segreto. Raccontaci come reagisce il tuo pubblico: leggiamo ogni "
     "messaggio."},
    {TextKey::Rights,
     "Velkor © Tamrix. Tutti i diritti riservati. Il metodo di questo gioco, le sue immagini e i suoi testi "
     "non possono essere copiati, venduti o mostrati senza il permesso dell’autore."},
    {TextKey::QuorvaneCollection, "Collezione\rQuorvane"},
    {TextKey::LumoraxCollection, "Collezione\rLumorax"},
    {TextKey::ComingSoon, "Presto disponibile..."},
    {TextKey::CataloguePage, "Pagina {page} di {pages} del catalogo"},
    {TextKey::MailSubject, "{app} , Commenti"},
    {TextKey::MailBody,
     "\n\n\n\n Versione dell’app: {version}\n Versione di {system}: {systemVersion}\n Tipo di dispositivo: "
     "{device}"},
    {TextKey::PanelPage, "Pagina {page} di {pages}"},
    {TextKey::ValueAce, "Asso"},
    {TextKey::Value2, "2"},
    {TextKey::Value3, "3"},
    {TextKey::Value4, "4"},
    {TextKey::Value5, "5"},
    {TextKey::Value6, "6"},
    {TextKey::Value7, "7"},
    {TextKey::Value8, "8"},
    {TextKey::Value9, "9"},
    {TextKey::Value10, "10"},
    {TextKey::ValueJack, "Fante"},
    {TextKey::ValueQueen, "Donna"},
    {TextKey::ValueKing, "Re"},
    {TextKey::SuitHearts, "Cuori"},
    {TextKey::SuitDiamonds, "Quadri"},
    {TextKey::SuitSpades, "Picche"},
    {TextKey::SuitClubs, "Fiori"},
    {TextKey::MarkHearts, "C"},
    {TextKey::MarkDiamonds, "Q"},
    {TextKey::MarkSpades, "P"},
    {TextKey::MarkClubs, "F"},
    {TextKey::CardName, "{value} di {suit}"},
    {TextKey::CheckReady, "Pronto per lo spettacolo"},
    {TextKey::ThingsToFixOne, "{n} cosa da sistemare"},
    {TextKey::ThingsToFixOther, "{n} cose da sistemare"},
    {TextKey::RowMotion, "Accesso al movimento"},
    {TextKey::RowAccelerometer, "Accelerometro"},
    {TextKey::RowCalibration, "Telefono in piano"},
    {TextKey::RowCompass, "Bussola"},
    {TextKey::RowTrigger, "Attivatore"},
    {TextKey::RowWakeLock, "Lo schermo resta acceso"},
    {TextKey::RowInstalled, "Installata"},
    {TextKey::RowOffline, "Funziona offline"},
    {TextKey::RowPersist, "Memoria conservata"},
    {TextKey::RowStorage, "Memoria delle impostazioni"},
    {TextKey::RowVibration, "Vibrazione"},
    {TextKey::RowAuthenticatorIos, "Face ID / Touch ID"},
    {TextKey::RowAuthenticatorAndroid, "Blocco schermo / impronta"},
    {TextKey::RowAuthenticatorDesktop, "Accesso al dispositivo"},
    {TextKey::AllowMotion, "CONSENTI"},
    {TextKey::Train, "ALLENATI"},
    {TextKey::TriggerBox, "Attivatore: fai scorrere un dito qui, o copri il sensore"},
    {TextKey::TriggerBoxSensor, "Attivatore: copri il sensore una volta"},
    {TextKey::TriggerBoxFinger, "Attivatore: fai scorrere un dito qui una volta"},
    {TextKey::TiltAt, "{where}"},
    {TextKey::TiltNone, "Inclinazione: nessuna lettura"},
    {TextKey::TrainerTitle, "Allenamento"},
    {TextKey::TrainerScore, "{right} su {tries} giuste"},
    {TextKey::TrainerGo, "VIA"},
    {TextKey::TrainerNew, "NUOVA"},
    {TextKey::TrainerReset, "CANCELLA CRONOLOGIA"},
    {TextKey::TrainerResetConfirm, "TOCCA ANCORA: CANCELLA {n} PROVE"},
    {TextKey::TrainerAsk, "Da inserire: {card}"},
    {TextKey::TrainerAskEntering, "Da inserire: {card} – attivatore, inclinazione e rotazione"},
    {TextKey::TrainerReadRight, "Letta: {read} – giusta (chiesta: {asked})"},
    {TextKey::TrainerReadWrong, "Letta: {read} – sbagliata (chiesta: {asked})"},
    {TextKey::TrainerReadNothing, "niente"},
    {TextKey::TrainerMargins, "Valore: {value}. Seme: {suit}."},
    {TextKey::TrainerNoTilt, "nessuna inclinazione letta"},
    {TextKey::TrainerNoTurn, "nessuna rotazione letta"},
    {TextKey::TrainerFirstTry, "Tocca VIA, poi inserisci la carta come in uno spettacolo."},
    {TextKey::TrainerPick, "Oppure sceglila: tocca una casella e un seme."},
    {TextKey::TrainerDialCaption, "Rotazione: la partenza in alto"},
    {TextKey::TrainerAccuracyCaption, "Precisione per valore e per seme"},
    {TextKey::TrainerNoTries, "Ancora nessuna prova conservata."},
    {TextKey::TrainerTriesKept, "{right} giuste delle ultime {tries} prove conservate."},
    {TextKey::TrainerMostConfused, " Più confuse: {asked} letta come {read} \u00d7{times}"},
    {TextKey::TrainerAlsoConfused, ", {asked} letta come {read} \u00d7{times}"},
    {TextKey::TiltNoneYet, "Inclinazione: nessuna"},
    {TextKey::ShowOptions, "OPZIONI DELLO SPETTACOLO"},
    {TextKey::ShowOptionsHint,
     "Avvisi privati e altre scelte per uno spettacolo: ognuna spenta finché non la accendi."},
    {TextKey::Step3AheadText,
     "Quando inizia l’esibizione, Velkor annota la direzione in cui punta il telefono. Continua a puntare "
     "lì, o ruota un poco da una parte o dall’altra, per Quadri; ruota a destra per Picche, più in là per "
     "Fiori, e a sinistra per Cuori. Ruota il telefono in piano, come su un giradischi, e mantieni "
     "l’inclinazione del valore. Una fascia è larga quanto la Sensibilità del seme nelle Impostazioni: 45 "
     "gradi su Bassa, 30 su Normale, 15 su Alta."},
    {TextKey::TrainerAskPosition, "Da inserire: posizione {position}, {card}"},
    {TextKey::TrainerAskPositionEntering,
     "Da inserire: posizione {position}, {card} – attivatore, inclinazione e rotazione"},
    {TextKey::OptionNearBorder, "Avviso vicino al bordo"},
    {TextKey::OptionNearBorderHint,
     "Zero tocchi: due brevi vibrazioni all’aggancio quando l’inclinazione era entro 1,5 gradi dal bordo di "
     "una casella o la rotazione entro 5 gradi da quello di un seme (o senza bussola): scuoti e inseriscila "
     "di nuovo."},
    {TextKey::OptionDiamondsAhead, "Quadri davanti"},
    {TextKey::OptionDiamondsAheadHint,
     "Puntare dove hai iniziato è il centro di Quadri, non il suo bordo: ogni fascia di seme si sposta di "
     "mezza fascia a destra."},
    {TextKey::OptionPhotoReveal, "Rivelazione in foto"},
    {TextKey::OptionPhotoRevealHint,
     "La carta appare come una normale foto di una carta su un tavolo, in un semplice visualizzatore, come "
     "se avessi aperto un’immagine. Nessuna carta vera."},
    {TextKey::OptionScratchReveal, "Rivelazione da grattare"},
    {TextKey::OptionScratchRevealHint,
     "Lo schermo resta scuro: il dito dello spettatore fa apparire la carta dove passa, e la carta intera "
     "arriva quando metà è grattata. Nessuna carta vera."},
    {TextKey::OptionSlowDevelop, "Sviluppo lento"},
    {TextKey::OptionSlowDevelopHint,
     "La carta si sviluppa in otto secondi, come una foto istantanea, dall’aggancio o dal tocco. Nessuna "
     "carta vera."},
    {TextKey::OptionMemorisedDeck, "Mazzo memorizzato"},
    {TextKey::OptionMemorisedDeckHint,
     "La carta che inserisci sta per la sua posizione (Cuori dall’asso al re 1–13, Quadri 14–26, Picche "
     "27–39, Fiori 40–52): viene rivelata la carta in quella posizione del tuo mazzo. Il mazzo segue "
     "l’ordine di un mazzo nuovo finché non inserisci il tuo."},
    {TextKey::EditStack, "MODIFICA MAZZO"},
    {TextKey::YourStack, "IL TUO MAZZO"},
    {TextKey::StartOver, "RICOMINCIA"},
    {TextKey::Undo, "ANNULLA"},
    {TextKey::StackEntering,
     "Tocca le carte del tuo mazzo dall’alto: {n} di 52. Viene conservato alla 52ª; ANNULLA toglie "
     "l’ultima."},
    {TextKey::StackStored, "Il numero di ogni carta è il suo posto nel tuo mazzo."},
    {TextKey::StackNewDeck, "L’ordine di un mazzo nuovo. RICOMINCIA per toccare il tuo in ordine."},
    {TextKey::StackDamaged, " (Il mazzo conservato era danneggiato.)"},
    {TextKey::LanguageTitle, "Lingua"},
    {TextKey::LanguageHint,
     "La lingua dell’app, dal prossimo avvio: quella del telefono, o quella che scegli."},
    {TextKey::LanguagePhone, "Quella del telefono: {language}"},
    {TextKey::CheckAsking, "in attesa di risposta…"},
    {TextKey::CheckWait, "Attendi un momento."},
    {TextKey::CheckRefused, "rifiutato"},
    {TextKey::CheckUnknown, "sconosciuto"},
    {TextKey::CheckNotAvailable, "non disponibile"},
    {TextKey::DecimalMark, ","},
    {TextKey::MotionNotAsked, "non ancora chiesto"},
    {TextKey::MotionNoSensors, "nessun sensore di movimento"},
    {TextKey::MotionAllowedSilent, "consentito, ma non arrivano letture"},
    {TextKey::MotionAllowedWaiting, "consentito, in attesa di letture"},
    {TextKey::MotionAllowedArriving, "consentito, le letture arrivano"},
    {TextKey::MotionUnaskedSilent, "nessuna richiesta necessaria, ma non arrivano letture"},
    {TextKey::MotionUnaskedWaiting, "nessuna richiesta necessaria, in attesa di letture"},
    {TextKey::MotionUnaskedArriving, "nessuna richiesta necessaria, le letture arrivano"},
    {TextKey::MotionFixIosNotAsked, "Tocca CONSENTI, poi Consenti."},
    {TextKey::MotionFixIosAsking, "Rispondi alla domanda sullo schermo: Consenti."},
    {TextKey::MotionFixIosDenied, "Chiudi questa scheda o l’app, riaprila, tocca CONSENTI, poi Consenti."},
    {TextKey::MotionFixIosSilent, "Non arrivano letture: chiudi questa scheda o l’app e riaprila."},
    {TextKey::MotionFixAndroid,
     "Chrome: menu a tre puntini, Impostazioni, Impostazioni sito, Sensori di movimento: consenti questo "
     "sito, poi ricarica."},
    {TextKey::MotionFixDesktop,
     "Questo computer non invia movimento: prova con il pad dei sensori, verifica sul telefono con cui ti "
     "esibisci."},
    {TextKey::AccelRate, "{rate} letture/s"},
    {TextKey::AccelRateWaiting, "{rate} letture/s, in attesa"},
    {TextKey::AccelSlowFix, "Le letture arrivano lentamente: chiudi altre app e schede."},
    {TextKey::AccelNoneFix, "Nessuna lettura dell’inclinazione. {fix}"},
    {TextKey::FlatNoReadings, "nessuna lettura"},
    {TextKey::FlatNoReadingsFix, "Servono letture dell’inclinazione: vedi Accelerometro."},
    {TextKey::FlatWaiting, "in attesa di un telefono fermo"},
    {TextKey::FlatLayFix, "Appoggia il telefono in piano, schermo in alto, e tienilo fermo."},
    {TextKey::FlatUp, "z {z} g, segno atteso"},
    {TextKey::FlatDown, "z {z} g, a faccia in giù o assi invertiti"},
    {TextKey::FlatDownFix,
     "Appoggia il telefono con lo schermo in alto; se lo è già, l’inclinazione verrebbe letta invertita: usa "
     "un altro browser."},
    {TextKey::FlatTilted, "z {z} g, non in piano"},
    {TextKey::CompassWaiting, "in attesa di direzioni"},
    {TextKey::CompassNone, "nessuna direzione"},
    {TextKey::CompassNoneFix, "Nessuna lettura della bussola. {fix}"},
    {TextKey::CompassSilent, "nessuna direzione per 2 s"},
    {TextKey::CompassSilentFix,
     "Muovi il telefono disegnando un otto; se non arrivano direzioni, questo telefono o browser non ha la "
     "bussola."},
    {TextKey::CompassStill, "attiva, oscillazione: tieni fermo il telefono"},
    {TextKey::CompassJitter, "attiva, oscillazione {jitter}°"},
    {TextKey::CompassNoAccuracyStill, "attiva, precisione nessuna, oscillazione: tieni fermo il telefono"},
    {TextKey::CompassNoAccuracyJitter, "attiva, precisione nessuna, oscillazione {jitter}°"},
    {TextKey::CompassAccuracyStill, "attiva, precisione ±{accuracy}°, oscillazione: tieni fermo il telefono"},
    {TextKey::CompassAccuracyJitter, "attiva, precisione ±{accuracy}°, oscillazione {jitter}°"},
    {TextKey::CompassCalibrateFix, "Calibra la bussola: muovi il telefono disegnando un otto."},
    {TextKey::CompassStillFix, "Appoggia il telefono fermo per misurare la bussola."},
    {TextKey::CompassWandersFix,
     "La bussola devia: allontanati da magneti e tavoli di metallo, poi calibra (un otto)."},
    {TextKey::CompassWaversFix, "La bussola oscilla: allontanati da metallo, altoparlanti e magneti."},
    {TextKey::TriggerProximityTried, "sensore di prossimità, provato"},
    {TextKey::TriggerProximityUntried, "sensore di prossimità, non provato"},
    {TextKey::TriggerProximityFix, "Copri una volta il sensore di prossimità in cima allo schermo."},
    {TextKey::TriggerFingerTried, "movimento del dito, provato"},
    {TextKey::TriggerFingerUntried, "movimento del dito, non provato"},
    {TextKey::TriggerFingerFix, "Fai scorrere una volta un dito sulla zona dell’attivatore."},
    {TextKey::WakeOn, "lo schermo resta acceso"},
    {TextKey::WakeUnsupported, "non supportato"},
    {TextKey::WakeFixIos,
     "Lo schermo può spegnersi a metà spettacolo: per lo spettacolo imposta Blocco automatico su Mai "
     "(Impostazioni, Schermo e luminosità)."},
    {TextKey::WakeFixAndroid,
     "Lo schermo può spegnersi a metà spettacolo: per lo spettacolo imposta lo Spegnimento schermo al "
     "massimo (Impostazioni, Display)."},
    {TextKey::WakeFixDesktop,
     "Lo schermo può spegnersi a metà spettacolo: per lo spettacolo disattiva lo spegnimento dello schermo "
     "nelle impostazioni di alimentazione del sistema."},
    {TextKey::InstalledYes, "installata"},
    {TextKey::InstalledBrowser, "nel browser"},
    {TextKey::InstallFixIos, "Installa: Condividi, poi Aggiungi alla schermata Home; aprila da lì."},
    {TextKey::InstallFixAndroid,
     "Installa: il menu a tre puntini del browser, poi Installa app; aprila da lì."},
    {TextKey::InstallFixDesktop,
     "Installala con l’icona di installazione nella barra degli indirizzi, o dal menu del browser; aprila da "
     "lì."},
    {TextKey::OfflineKept, "tutti i file conservati"},
    {TextKey::OfflineNotYet, "non ancora tutti i file conservati"},
    {TextKey::OfflineNotYetFix, "Resta online un momento con l’app aperta, poi verifica di nuovo."},
    {TextKey::OfflineCountingFix, "Il browser sta contando i file conservati: attendi un momento."},
    {TextKey::OfflineNone, "nessun supporto offline"},
    {TextKey::OfflineNoneFix,
     "Questo browser non può conservare l’app offline: tieni una connessione per lo spettacolo."},
    {TextKey::OfflineUnknownFix, "Tieni una connessione per lo spettacolo."},
    {TextKey::PersistGranted, "concesso"},
    {TextKey::PersistNotGranted, "non concesso"},
    {TextKey::PersistFix, "Il browser può cancellare le impostazioni quando manca spazio: installa l’app."},
    {TextKey::PersistAskingFix,
     "Rispondi alla domanda del browser sul conservare i dati (Consenti), se ne mostra una."},
    {TextKey::StorageOk, "leggibile e scrivibile"},
    {TextKey::StorageUnreadable, "illeggibile"},
    {TextKey::StorageReadOnly, "sola lettura"},
    {TextKey::StorageUnreadableFixIos,
     "Le impostazioni non si possono leggere: consenti l’archiviazione di questo sito, esci dalla "
     "Navigazione privata."},
    {TextKey::StorageUnreadableFixAndroid,
     "Le impostazioni non si possono leggere: consenti l’archiviazione di questo sito, esci dalla scheda in "
     "incognito."},
    {TextKey::StorageUnreadableFixDesktop,
     "Le impostazioni non si possono leggere: consenti l’archiviazione di questo sito, esci dalla finestra "
     "privata."},
    {TextKey::StorageReadOnlyFixIos,
     "Le impostazioni non verranno conservate: libera spazio o esci dalla Navigazione privata."},
    {TextKey::StorageReadOnlyFixAndroid,
     "Le impostazioni non verranno conservate: libera spazio o esci dalla scheda in incognito."},
    {TextKey::StorageReadOnlyFixDesktop,
     "Le impostazioni non verranno conservate: libera spazio o esci dalla finestra privata."},
    {TextKey::VibrationYes, "disponibile: l’Avviso a vibrazione vibra"},
    {TextKey::VibrationFix, "L’Avviso a vibrazione qui non vibrerà: conta tu l’Attesa dell’aggancio."},
    {TextKey::VibrationIdle, "non disponibile: l’Avviso a vibrazione resterebbe muto"},
    {TextKey::AuthYes, "disponibile: la Protezione del segreto chiede"},
    {TextKey::AuthFixIos,
     "La Protezione del segreto qui non può chiedere: Istruzioni e Impostazioni si aprono per chiunque. "
     "Configura Face ID o Touch ID (Impostazioni, Face ID e codice)."},
    {TextKey::AuthFixAndroid,
     "La Protezione del segreto qui non può chiedere: Istruzioni e Impostazioni si aprono per chiunque. "
     "Imposta un blocco schermo con impronta (Impostazioni, Sicurezza)."},
    {TextKey::AuthFixDesktop,
     "La Protezione del segreto qui non può chiedere: Istruzioni e Impostazioni si aprono per chiunque. "
     "Configura l’accesso del computer (Touch ID, Windows Hello)."},
    {TextKey::AuthIdle, "non disponibile: la Protezione del segreto non chiederebbe"},
    {TextKey::AdviceAwayFurther, "{deg} in più, lontano da te"},
    {TextKey::AdviceAway, "{deg} lontano da te"},
    {TextKey::AdviceTowardFurther, "{deg} in più, verso di te"},
    {TextKey::AdviceToward, "{deg} verso di te"},
    {TextKey::AdviceRightFurther, "{deg} in più a destra"},
    {TextKey::AdviceRight, "{deg} a destra"},
    {TextKey::AdviceLeftFurther, "{deg} in più a sinistra"},
    {TextKey::AdviceLeft, "{deg} a sinistra"},
    {TextKey::AdviceTilt, "inclina {move} (letta: {cell})"},
    {TextKey::AdviceTiltBoth, "inclina {first} e {second} (letta: {cell})"},
    {TextKey::AdviceCell, "casella {cell}"},
    {TextKey::AdviceInsideCell, "{deg} nella casella {cell}"},
    {TextKey::AdviceInsideCellNearest, "{deg} nella casella {cell}, vicino a {across}"},
    {TextKey::AdviceInsideSuit, "{deg} dentro {suit}, vicino a {other}"},
    {TextKey::AdviceTurnLeft, "{deg} dentro {suit}: ruota a sinistra"},
    {TextKey::AdviceTurnRight, "{deg} dentro {suit}: ruota a destra"},
    {TextKey::AdviceTurnLeftInto, "{deg} dentro {suit}: ruota a sinistra fino a {asked}"},
    {TextKey::AdviceTurnRightInto, "{deg} dentro {suit}: ruota a destra fino a {asked}"},
    {TextKey::AccelTilt, "{detail}, inclinazione {cell}"},
};
// Dividing the bytes of the whole array by the bytes of one row gives the number of rows, so
// adding or removing a translation needs no edit here. With rows of 16 bytes, three of them would
// give 48 / 16 = 3; the trailing comma in the list adds none. The line has to stand after the
// definition in this file, where the initializer has fixed the array's bound. Applied to a pointer
// instead, the same division would measure the pointer and give a wrong count. It counts rows, not
// distinct keys: a key entered twice counts twice. The value is a compile-time constant.
const std::size_t kItalianCount = sizeof(kItalian) / sizeof(kItalian[0]);

}  // namespace velkor
