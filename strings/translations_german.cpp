// The German texts (de): each key of strings/texts.hpp, said for performers.
#include "strings/string_table.hpp"

namespace velkor {

// Holds the German text of the app as one constant table, each row pairing a TextKey with the
// string shown for it, with the row count published beside it. Nothing here runs or looks anything
// up: code that declares the two names walks the rows, using the count as its limit because the
// array is declared without a size. The rows carry finished sentences, short labels and fragments
// with named slots in braces, which must be filled before display. A const at namespace scope is
// private to its source file by default, so this extern declaration has to precede the definition
// for other files to link to the table.
extern const Translation kGerman[];
// Needs the same extern as the table: without it the const count would have internal linkage, and
// a file declaring it would fail to link. The count travels separately because an array declared
// with empty brackets has an incomplete type, so sizeof cannot be applied to it from another file.
// Both names must keep the same type here as wherever else they are declared.
extern const std::size_t kGermanCount;

// Slot names in braces stay untranslated, though their order may follow German: CardName gives
// "Herz Ass" from suit Herz and value Ass. Neighbouring literals join with nothing between them,
// so each piece keeps its trailing space. Leading spaces or commas, as in TrainerMostConfused and
// TrainerAlsoConfused, let fragments follow other text. Karo and Kreuz share a first letter, hence
// the marks Ka and Kr. Help texts quote button labels, such as LOS, ERLAUBEN and NEU BEGINNEN, so
// a renamed label must change there too. Angles and times, such as 45, 30 and 15 degrees, are
// plain words here and don't follow a changed setting.
const Translation kGerman[] = {
    {TextKey::AppName, "VELKOR"},
    {TextKey::Start, "START"},
    {TextKey::Menu, "MENÜ"},
    {TextKey::Back, "ZURÜCK"},
    {TextKey::CloseTitle, "X"},
    {TextKey::Close, "Schließen"},
    {TextKey::MenuInstructions, "ANLEITUNG"},
    {TextKey::MenuSettings, "EINSTELLUNGEN"},
    {TextKey::MenuAbout, "ÜBER VELKOR"},
    {TextKey::MenuRate, "VELKOR BEWERTEN"},
    {TextKey::MenuQuorvane, "QUORVANE"},
    {TextKey::PreShowCheck, "CHECK VOR DER SHOW"},
    {TextKey::PreShowCheckHint,
     "Sensoren, Auslöser, Bildschirm und Speicher dieses Telefons; und der Trainer."},
    {TextKey::ZeroTouch, "Ohne Berührung"},
    {TextKey::ZeroTouchHint, "Velkor rastet von selbst auf die Karte ein: Kein Tippen deckt sie auf."},
    {TextKey::RevealDelay, "Aufdeckzeit"},
    {TextKey::RevealDelayHint, "Vom Einrasten bis zum Aufdecken der Karte."},
    {TextKey::LockingDelay, "Einrastzeit"},
    {TextKey::LockingDelayHint, "Wie lange die Karte gleich bleiben muss, bis Velkor auf sie einrastet."},
    {TextKey::TapticNotification, "Vibrationssignal"},
    {TextKey::TapticHint, "Eine kurze Vibration in dem Moment, in dem die Karte einrastet."},
    {TextKey::SuitSensitivity, "Farbempfindlichkeit"},
    {TextKey::SuitSensitivityHint,
     "Wie weit eine Drehung gehen muss, um Herz oder Kreuz zu erreichen: Niedrig ist eine weite Drehung, "
     "Hoch eine kleine."},
    {TextKey::PracticeMode, "Übungsmodus"},
    {TextKey::PracticeModeHint, "Zeigt beim Proben in einer Ecke die Karte, die gerade gewählt wird."},
    {TextKey::RealCardRevelation, "Echte Karte"},
    {TextKey::RealCardHint,
     "Nach dem Aufdecken macht ein weiterer Auslöser die Karte zu einer, die du verschieben kannst."},
    {TextKey::SecretProtection, "Geheimschutz"},
    {TextKey::ProtectionHint,
     "Fragt nach Face ID, Touch ID oder deinem Code, bevor Anleitung oder Einstellungen öffnen."},
    {TextKey::NoVibrationReason, "Dieses Gerät kann nicht vibrieren."},
    {TextKey::NoDeviceLockReason, "Hier gibt es keine Gerätesperre."},
    {TextKey::LinkArrow, ">"},
    {TextKey::SecondsOne, "{n} Sek."},
    {TextKey::SecondsOther, "{n} Sek."},
    {TextKey::SensitivityLow, "Niedrig"},
    {TextKey::SensitivityNormal, "Normal"},
    {TextKey::SensitivityHigh, "Hoch"},
    {TextKey::Step1Title, "1. Das Geheimnis"},
    {TextKey::Step1Text,
     "Ein Zuschauer denkt an eine beliebige Karte, und das Telefon nennt sie. Das Geheimnis liegt in deinen "
     "Händen: Während sich der Zuschauer konzentriert, verrät Velkor die Art, wie du das Telefon hältst, die "
     "Karte. Die Neigung des Telefons wählt den Wert, die Drehung des Telefons die Farbe. Niemand sieht dich "
     "etwas drücken."},
    {TextKey::Step2Title, "2. Der Wert: Neigen"},
    {TextKey::Step2Text,
     "Stell dir die dreizehn Werte wie ein Tastenfeld auf dem Bildschirm vor, mit der 7 in der Mitte. Flach "
     "liegend zeigt das Telefon die 7. Für einen anderen Wert neigst du das Telefon zu seinem Feld hin, "
     "indem "
     "du diese Kante oder Ecke senkst: Eine leichte Neigung (etwa 5 bis 14 Grad) erreicht die Felder neben "
     "der 7, eine deutliche Neigung (15 Grad oder mehr) die Felder am Rand. Obere Kante nach unten: 4, dann "
     "2. Untere Kante nach unten: 10, dann Dame. Linke Kante nach unten: 6, dann 5. Rechte Kante nach unten: "
     "8, dann 9. Eine Ecke nach unten: Ass (oben links), 3 (oben rechts), Bube (unten links) oder König "
     "(unten rechts)."},
    {TextKey::Step3Title, "3. Die Farbe: Drehen"},
    {TextKey::Step3Text,
     "Wenn die Vorführung beginnt, merkt sich Velkor die Richtung, in die das Telefon zeigt. Bleib in dieser "
     "Richtung oder dreh leicht nach links für Karo; dreh leicht nach rechts für Pik. Dreh weiter nach links "
     "für Herz und weiter nach rechts für Kreuz. Dreh das Telefon flach wie auf einem Plattenteller und "
     "halte "
     "dabei die Neigung des Werts. Wie weit „leicht“ reicht, ist die Farbempfindlichkeit in den "
     "Einstellungen: 45 Grad bei Niedrig, 30 bei Normal, 15 bei Hoch."},
    {TextKey::Step4Title, "4. Die Vorführung beginnen"},
    {TextKey::Step4Text,
     "Bitte dein Publikum, eine Karte aus einem Spiel zu nennen oder zu ziehen und sich darauf zu "
     "konzentrieren. Tippe auf Start: Der Bildschirm wird dunkel. Während sie wählen, deckst du den "
     "Näherungssensor oben am Bildschirm kurz mit einem Finger ab, als würdest du das Telefon einfach "
     "halten. Velkor ist nun aktiviert und merkt sich die Richtung, in die das Telefon zeigt. Auf einem "
     "Gerät ohne Näherungssensor wischst du stattdessen mit einem Finger über den dunklen Bildschirm."},
    {TextKey::Step4TabletText,
     "Bitte dein Publikum, eine Karte aus einem Kartenspiel zu nennen oder zu ziehen und sich auf seine Wahl "
     "zu konzentrieren. Während es wählt, wischst du kurz über den Bildschirm. Velkor ist nun aktiviert!"},
    {TextKey::Step5Title, "5. Aufdecken mit einer Berührung"},
    {TextKey::Step5Text,
     "Neige und dreh das Telefon zur Karte des Zuschauers und halte es dort. Tippe dann auf die Stelle des "
     "dunklen Bildschirms, an der die Karte erscheinen soll: Sie wächst genau aus dem berührten Punkt, und "
     "der "
     "Bildschirm leuchtet wieder auf. So deckt Velkor auf, solange Ohne Berührung aus ist."},
    {TextKey::Step6Title, "6. Ohne Berührung"},
    {TextKey::Step6Text,
     "Mit Ohne Berührung in den Einstellungen berührst du den Bildschirm nie. Einmal pro Sekunde liest "
     "Velkor "
     "die Karte, die du hältst; ist sie für die Einrastzeit gleich geblieben (anfangs 9 Sekunden), rastet "
     "Velkor auf sie ein, und die Karte erscheint etwa eine Aufdeckzeit später von selbst (anfangs 15 "
     "Sekunden). Jede Änderung von Neigung oder Drehung startet das Einrasten neu, also geh erst zur Karte "
     "und halte dann still. Ist sie eingerastet, leg das Telefon hin oder gib es weiter."},
    {TextKey::Step7Title, "7. Die Vibration"},
    {TextKey::Step7Text,
     "Schalte das Vibrationssignal ein, um in dem Moment, in dem Velkor auf die Karte einrastet, eine kurze "
     "Vibration zu spüren, damit du weißt, wann du nicht mehr stillhalten musst. Es wirkt zusammen mit Ohne "
     "Berührung, auf Telefonen, die vibrieren können."},
    {TextKey::Step8Title, "8. Übungsmodus"},
    {TextKey::Step8Text,
     "Der Übungsmodus lehrt dich die Neigungen und Drehungen. Der Bildschirm bleibt hell, und ein kleines "
     "Bild "
     "oben links zeigt jede Sekunde die Karte, die du gerade wählst. Es beginnt bei der Karo 7, der Karte "
     "eines flachen Telefons, das sich nicht gedreht hat. Schalte ihn aus, bevor du vor Publikum "
     "auftrittst."},
    {TextKey::Step9Title, "9. Die echte Karte"},
    {TextKey::Step9Text,
     "Mit dem Effekt „Echte Karte“ in den Einstellungen wird die Illusion noch stärker. Nachdem die Karte "
     "des "
     "Zuschauers aufgedeckt ist, deckst du den Näherungssensor noch einmal ab (oder wischst auf einem Gerät "
     "ohne Sensor mit einem Finger über den Bildschirm): Der Hintergrund der Karte wird weiß, und die Karte "
     "lässt sich mit einem Finger verschieben, als läge sie auf dem Tisch."},
    {TextKey::Step9TabletText,
     "Mit dem Effekt „Echte Karte“ im Menü „Einstellungen“ wird Velkors Illusion noch stärker. Nachdem die "
     "Karte des Zuschauers aufgedeckt ist, wischst du noch einmal kurz über den Bildschirm. Der Hintergrund "
     "der Karte wird weiß, und die Karte lässt sich verschieben!"},
    {TextKey::Step10Title, "10. Neu beginnen"},
    {TextKey::Step10Text,
     "Schüttle das Telefon jederzeit, um neu zu beginnen: Es summt kurz, der Bildschirm wird wieder dunkel, "
     "und Velkor wartet auf einen neuen Auslöser und merkt sich dann die Richtung neu. Um die Vorführung für "
     "den Hauptbildschirm zu verlassen, halte zwei Finger eineinhalb Sekunden still auf den dunklen "
     "Bildschirm; wo es eine Zurück-Taste oder -Geste gibt, tut Zurück dasselbe."},
    {TextKey::Step11Title, "11. Das Geheimnis wahren"},
    {TextKey::Step11Text,
     "Schalte den Geheimschutz in den Einstellungen ein, und Velkor fragt nach deiner Face ID, Touch ID oder "
     "deinem Code, bevor sich Anleitung oder Einstellungen öffnen, damit kein neugieriger Zuschauer die "
     "Methode erfährt."},
    {TextKey::VersionLine, "©{year} Tamrix {app} v{version}"},
    {TextKey::LinkWebsite, "Website"},
    {TextKey::LinkFacebook, "Facebook"},
    {TextKey::LinkTwitter, "Twitter"},
    {TextKey::LinkFeedback, "Feedback senden"},
    {TextKey::LinkLumorax, "Lumorax-Sammlung"},
    {TextKey::Thanks,
     "Danke, dass du mit Velkor auftrittst! Dank an die Zauberer, die jede Neigung und Drehung getestet "
     "haben, und an alle, die das Geheimnis bewahren. Erzähl uns, wie dein Publikum reagiert: Wir lesen jede "
     "Nachricht."},
    {TextKey::Rights,
     "Velkor © Tamrix. Alle Rechte vorbehalten. Die Methode dieses Tricks, seine Bilder und Texte dürfen "
     "ohne "
     "Erlaubnis des Herstellers nicht kopiert, verkauft oder gezeigt werden."},
    {TextKey::QuorvaneCollection, "Quorvane-\rSammlung"},
    {TextKey::LumoraxCollection, "Lumorax-\rSammlung"},
    {TextKey::ComingSoon, "Bald verfügbar …"},
    {TextKey::CataloguePage, "Katalogseite {page} von {pages}"},
    {TextKey::MailSubject, "{app} , Feedback"},
    {TextKey::MailBody,
     "\n\n\n\n App-Version: {version}\n {system}-Version: {systemVersion}\n Gerätetyp: {device}"},
    {TextKey::PanelPage, "Seite {page} von {pages}"},
    {TextKey::ValueAce, "Ass"},
    {TextKey::Value2, "2"},
    {TextKey::Value3, "3"},
    {TextKey::Value4, "4"},
    {TextKey::Value5, "5"},
    {TextKey::Value6, "6"},
    {TextKey::Value7, "7"},
    {TextKey::Value8, "8"},
    {TextKey::Value9, "9"},
    {TextKey::Value10, "10"},
    {TextKey::ValueJack, "Bube"},
    {TextKey::ValueQueen, "Dame"},
    {TextKey::ValueKing, "König"},
    {TextKey::SuitHearts, "Herz"},
    {TextKey::SuitDiamonds, "Karo"},
    {TextKey::SuitSpades, "Pik"},
    {TextKey::SuitClubs, "Kreuz"},
    {TextKey::MarkHearts, "H"},
    {TextKey::MarkDiamonds, "Ka"},
    {TextKey::MarkSpades, "P"},
    {TextKey::MarkClubs, "Kr"},
    {TextKey::CardName, "{suit} {value}"},
    {TextKey::CheckReady, "Bereit für die Show"},
    {TextKey::ThingsToFixOne, "{n} Punkt zu beheben"},
    {TextKey::ThingsToFixOther, "{n} Punkte zu beheben"},
    {TextKey::RowMotion, "Bewegungszugriff"},
    {TextKey::RowAccelerometer, "Beschleunigungssensor"},
    {TextKey::RowCalibration, "Flaches Telefon"},
    {TextKey::RowCompass, "Kompass"},
    {TextKey::RowTrigger, "Auslöser"},
    {TextKey::RowWakeLock, "Bildschirm bleibt an"},
    {TextKey::RowInstalled, "Installiert"},
    {TextKey::RowOffline, "Funktioniert offline"},
    {TextKey::RowPersist, "Speicher bleibt"},
    {TextKey::RowStorage, "Speicher der Einstellungen"},
    {TextKey::RowVibration, "Vibration"},
    {TextKey::RowAuthenticatorIos, "Face ID / Touch ID"},
    {TextKey::RowAuthenticatorAndroid, "Displaysperre / Fingerabdruck"},
    {TextKey::RowAuthenticatorDesktop, "Geräteanmeldung"},
    {TextKey::AllowMotion, "ERLAUBEN"},
    {TextKey::Train, "TRAINIEREN"},
    {TextKey::TriggerBox, "Auslöser: Finger hier entlangziehen oder den Sensor abdecken"},
    {TextKey::TriggerBoxSensor, "Auslöser: den Sensor einmal abdecken"},
    {TextKey::TriggerBoxFinger, "Auslöser: einmal mit dem Finger hier entlangziehen"},
    {TextKey::TiltAt, "{where}"},
    {TextKey::TiltNone, "Neigung: noch kein Messwert"},
    {TextKey::TrainerTitle, "Trainer"},
    {TextKey::TrainerScore, "{right} von {tries} richtig"},
    {TextKey::TrainerGo, "LOS"},
    {TextKey::TrainerNew, "NEU"},
    {TextKey::TrainerReset, "VERLAUF LÖSCHEN"},
    {TextKey::TrainerResetConfirm, "NOCHMAL TIPPEN: {n} VERSUCHE LÖSCHEN"},
    {TextKey::TrainerAsk, "Gib diese Karte ein: {card}"},
    {TextKey::TrainerAskEntering, "Gib diese Karte ein: {card} – Auslöser, Neigung, Drehung"},
    {TextKey::TrainerReadRight, "Gelesen: {read} – richtig (gefragt: {asked})"},
    {TextKey::TrainerReadWrong, "Gelesen: {read} – falsch (gefragt: {asked})"},
    {TextKey::TrainerReadNothing, "nichts"},
    {TextKey::TrainerMargins, "Wert: {value}. Farbe: {suit}."},
    {TextKey::TrainerNoTilt, "keine Neigung gelesen"},
    {TextKey::TrainerNoTurn, "keine Drehung gelesen"},
    {TextKey::TrainerFirstTry, "Tippe auf LOS und gib die Karte wie in einer Show ein."},
    {TextKey::TrainerPick, "Oder wähle sie selbst: tippe auf ein Feld und eine Farbe."},
    {TextKey::TrainerDialCaption, "Drehung: der Start oben"},
    {TextKey::TrainerAccuracyCaption, "Trefferquote nach Wert und Farbe"},
    {TextKey::TrainerNoTries, "Noch keine Versuche gespeichert."},
    {TextKey::TrainerTriesKept, "{right} richtig von den letzten {tries} gespeicherten Versuchen."},
    {TextKey::TrainerMostConfused, " Am häufigsten verwechselt: {asked} gelesen als {read} \u00d7{times}"},
    {TextKey::TrainerAlsoConfused, ", {asked} gelesen als {read} \u00d7{times}"},
    {TextKey::TiltNoneYet, "Neigung: noch keine"},
    {TextKey::ShowOptions, "SHOW-OPTIONEN"},
    {TextKey::ShowOptionsHint,
     "Private Warnungen und weitere Möglichkeiten für eine Show: jede aus, bis du sie einschaltest."},
    {TextKey::Step3AheadText,
     "Wenn die Vorführung beginnt, merkt sich Velkor die Richtung, in die das Telefon zeigt. Bleib in dieser "
     "Richtung oder dreh ein wenig nach einer Seite für Karo; dreh nach rechts für Pik, weiter für Kreuz, "
     "und nach links für Herz. Dreh das Telefon flach wie auf einem Plattenteller und halte dabei die "
     "Neigung des Werts. Ein Bereich ist so breit wie die Farbempfindlichkeit in den Einstellungen: 45 Grad "
     "bei Niedrig, 30 bei Normal, 15 bei Hoch."},
    {TextKey::TrainerAskPosition, "Gib Position {position} ein: {card}"},
    {TextKey::TrainerAskPositionEntering, "Gib Position {position} ein: {card} – Auslöser, Neigung, Drehung"},
    {TextKey::OptionNearBorder, "Warnung am Rand"},
    {TextKey::OptionNearBorderHint,
     "Ohne Berührung: zwei kurze Vibrationen beim Einrasten, wenn die Neigung weniger als 1,5 Grad vom Rand "
     "eines Felds oder die Drehung weniger als 5 Grad von dem einer Farbe entfernt war (oder kein Kompass): "
     "schütteln und neu eingeben."},
    {TextKey::OptionDiamondsAhead, "Karo geradeaus"},
    {TextKey::OptionDiamondsAheadHint,
     "Die Startrichtung ist die Mitte von Karo, nicht sein Rand: jeder Farbbereich rückt einen halben "
     "Bereich nach rechts."},
    {TextKey::OptionPhotoReveal, "Foto-Enthüllung"},
    {TextKey::OptionPhotoRevealHint,
     "Die Karte erscheint als gewöhnliches Foto einer Karte auf einem Tisch, in einer schlichten "
     "Fotoansicht, als hättest du ein Bild geöffnet. Keine echte Karte."},
    {TextKey::OptionScratchReveal, "Rubbel-Enthüllung"},
    {TextKey::OptionScratchRevealHint,
     "Der Bildschirm bleibt dunkel: Der Finger des Zuschauers rubbelt die Karte dort frei, wo er sich "
     "bewegt, und die ganze Karte erscheint, sobald die Hälfte frei ist. Keine echte Karte."},
    {TextKey::OptionSlowDevelop, "Langsames Entwickeln"},
    {TextKey::OptionSlowDevelopHint,
     "Die Karte entwickelt sich über acht Sekunden wie ein Sofortbild, ab dem Einrasten oder dem Tippen. "
     "Keine echte Karte."},
    {TextKey::OptionMemorisedDeck, "Gelerntes Spiel"},
    {TextKey::OptionMemorisedDeckHint,
     "Die eingegebene Karte steht für ihre Position (Herz Ass bis König 1 bis 13, Karo 14 bis 26, Pik 27 bis "
     "39, Kreuz 40 bis 52): Die Karte an dieser Position deines Stapels wird aufgedeckt. Bis du deinen "
     "eingibst, ist der Stapel die Ordnung eines neuen Spiels."},
    {TextKey::EditStack, "STAPEL BEARBEITEN"},
    {TextKey::YourStack, "DEIN STAPEL"},
    {TextKey::StartOver, "NEU BEGINNEN"},
    {TextKey::Undo, "ZURÜCK"},
    {TextKey::StackEntering,
     "Tippe die Karten deines Stapels von oben an: {n} von 52. Er wird bei der 52. gespeichert; ZURÜCK nimmt "
     "die letzte zurück."},
    {TextKey::StackStored, "Die Zahl jeder Karte ist ihr Platz in deinem Stapel."},
    {TextKey::StackNewDeck,
     "Die Ordnung eines neuen Spiels. NEU BEGINNEN, um deinen der Reihe nach anzutippen."},
    {TextKey::StackDamaged, " (Der gespeicherte Stapel war beschädigt.)"},
    {TextKey::LanguageTitle, "Sprache"},
    {TextKey::LanguageHint,
     "Die Sprache der App, ab dem nächsten Start: die des Telefons oder die, die du wählst."},
    {TextKey::LanguagePhone, "Die des Telefons: {language}"},
    {TextKey::CheckAsking, "wird gefragt…"},
    {TextKey::CheckWait, "Warte einen Moment."},
    {TextKey::CheckRefused, "abgelehnt"},
    {TextKey::CheckUnknown, "unbekannt"},
    {TextKey::CheckNotAvailable, "nicht verfügbar"},
    {TextKey::DecimalMark, ","},
    {TextKey::MotionNotAsked, "noch nicht gefragt"},
    {TextKey::MotionNoSensors, "keine Bewegungssensoren"},
    {TextKey::MotionAllowedSilent, "erlaubt, aber es kommen keine Messwerte"},
    {TextKey::MotionAllowedWaiting, "erlaubt, wartet auf Messwerte"},
    {TextKey::MotionAllowedArriving, "erlaubt, Messwerte kommen"},
    {TextKey::MotionUnaskedSilent, "keine Frage nötig, aber es kommen keine Messwerte"},
    {TextKey::MotionUnaskedWaiting, "keine Frage nötig, wartet auf Messwerte"},
    {TextKey::MotionUnaskedArriving, "keine Frage nötig, Messwerte kommen"},
    {TextKey::MotionFixIosNotAsked, "Tippe auf ERLAUBEN, dann auf „Erlauben“."},
    {TextKey::MotionFixIosAsking, "Beantworte die Frage auf dem Bildschirm: „Erlauben“."},
    {TextKey::MotionFixIosDenied,
     "Schließe diesen Tab oder die App, öffne sie erneut, tippe auf ERLAUBEN, dann auf „Erlauben“."},
    {TextKey::MotionFixIosSilent,
     "Es kommen keine Messwerte: Schließe diesen Tab oder die App und öffne sie erneut."},
    {TextKey::MotionFixAndroid,
     "Chrome: Dreipunktmenü, Einstellungen, Website-Einstellungen, Bewegungssensoren: diese Website "
     "erlauben, dann neu laden."},
    {TextKey::MotionFixDesktop,
     "Dieser Computer liefert keine Bewegung: Übe mit dem Sensorfeld und prüfe auf dem Telefon, mit dem du "
     "auftrittst."},
    {TextKey::AccelRate, "{rate} Messwerte/s"},
    {TextKey::AccelRateWaiting, "{rate} Messwerte/s, wartet"},
    {TextKey::AccelSlowFix, "Die Messwerte kommen langsam: Schließe andere Apps und Tabs."},
    {TextKey::AccelNoneFix, "Keine Neigungswerte. {fix}"},
    {TextKey::FlatNoReadings, "keine Messwerte"},
    {TextKey::FlatNoReadingsFix, "Braucht Neigungswerte: siehe Beschleunigungssensor."},
    {TextKey::FlatWaiting, "wartet auf ein ruhiges Telefon"},
    {TextKey::FlatLayFix, "Lege das Telefon flach hin, Bildschirm nach oben, und halte es still."},
    {TextKey::FlatUp, "z {z} g, Vorzeichen wie erwartet"},
    {TextKey::FlatDown, "z {z} g, Bildschirm nach unten oder Achsen gespiegelt"},
    {TextKey::FlatDownFix,
     "Lege das Telefon mit dem Bildschirm nach oben; liegt es schon so, würde die Neigung gespiegelt "
     "gelesen: Nimm einen anderen Browser."},
    {TextKey::FlatTilted, "z {z} g, nicht flach"},
    {TextKey::CompassWaiting, "wartet auf Richtungswerte"},
    {TextKey::CompassNone, "keine Richtungswerte"},
    {TextKey::CompassNoneFix, "Keine Kompasswerte. {fix}"},
    {TextKey::CompassSilent, "2 s lang keine Richtungswerte"},
    {TextKey::CompassSilentFix,
     "Bewege das Telefon in einer Acht; kommen keine Richtungswerte, hat dieses Telefon oder dieser Browser "
     "keinen Kompass."},
    {TextKey::CompassStill, "aktiv, Schwankung: halte das Telefon still"},
    {TextKey::CompassJitter, "aktiv, Schwankung {jitter}°"},
    {TextKey::CompassNoAccuracyStill, "aktiv, Genauigkeit keine, Schwankung: halte das Telefon still"},
    {TextKey::CompassNoAccuracyJitter, "aktiv, Genauigkeit keine, Schwankung {jitter}°"},
    {TextKey::CompassAccuracyStill, "aktiv, Genauigkeit ±{accuracy}°, Schwankung: halte das Telefon still"},
    {TextKey::CompassAccuracyJitter, "aktiv, Genauigkeit ±{accuracy}°, Schwankung {jitter}°"},
    {TextKey::CompassCalibrateFix, "Kalibriere den Kompass: Bewege das Telefon in einer Acht."},
    {TextKey::CompassStillFix, "Leg das Telefon ruhig hin, um den Kompass zu messen."},
    {TextKey::CompassWandersFix,
     "Der Kompass wandert: Geh weg von Magneten und Metalltischen, dann kalibriere (in einer Acht)."},
    {TextKey::CompassWaversFix, "Der Kompass schwankt: Geh weg von Metall, Lautsprechern und Magneten."},
    {TextKey::TriggerProximityTried, "Näherungssensor, ausprobiert"},
    {TextKey::TriggerProximityUntried, "Näherungssensor, nicht ausprobiert"},
    {TextKey::TriggerProximityFix, "Decke den Näherungssensor oben am Bildschirm einmal ab."},
    {TextKey::TriggerFingerTried, "Fingerbewegung, ausprobiert"},
    {TextKey::TriggerFingerUntried, "Fingerbewegung, nicht ausprobiert"},
    {TextKey::TriggerFingerFix, "Zieh einmal einen Finger über das Auslöserfeld."},
    {TextKey::WakeOn, "der Bildschirm bleibt an"},
    {TextKey::WakeUnsupported, "nicht unterstützt"},
    {TextKey::WakeFixIos,
     "Der Bildschirm kann mitten in der Show ausgehen: Stell für die Show „Automatische Sperre“ auf „Nie“ "
     "(Einstellungen, Anzeige & Helligkeit)."},
    {TextKey::WakeFixAndroid,
     "Der Bildschirm kann mitten in der Show ausgehen: Stell für die Show das Display-Zeitlimit auf das "
     "längste (Einstellungen, Display)."},
    {TextKey::WakeFixDesktop,
     "Der Bildschirm kann mitten in der Show ausgehen: Schalte für die Show den Ruhezustand des Bildschirms "
     "in den Energieeinstellungen aus."},
    {TextKey::InstalledYes, "installiert"},
    {TextKey::InstalledBrowser, "im Browser"},
    {TextKey::InstallFixIos, "Installieren: Teilen, dann „Zum Home-Bildschirm“; öffne sie von dort."},
    {TextKey::InstallFixAndroid,
     "Installieren: das Dreipunktmenü des Browsers, dann „App installieren“; öffne sie von dort."},
    {TextKey::InstallFixDesktop,
     "Installiere sie mit dem Installationssymbol in der Adressleiste oder über das Menü des Browsers; öffne "
     "sie von dort."},
    {TextKey::OfflineKept, "jede Datei gespeichert"},
    {TextKey::OfflineNotYet, "noch nicht jede Datei gespeichert"},
    {TextKey::OfflineNotYetFix, "Bleib mit geöffneter App einen Moment online, dann prüfe erneut."},
    {TextKey::OfflineCountingFix, "Der Browser zählt die gespeicherten Dateien: Warte einen Moment."},
    {TextKey::OfflineNone, "keine Offline-Unterstützung"},
    {TextKey::OfflineNoneFix,
     "Dieser Browser kann die App nicht offline halten: Sorge für eine Verbindung während der Show."},
    {TextKey::OfflineUnknownFix, "Sorge für eine Verbindung während der Show."},
    {TextKey::PersistGranted, "gewährt"},
    {TextKey::PersistNotGranted, "nicht gewährt"},
    {TextKey::PersistFix,
     "Der Browser kann die Einstellungen löschen, wenn der Platz knapp wird: Installiere die App."},
    {TextKey::PersistAskingFix,
     "Beantworte die Frage des Browsers zum Speichern von Daten („Erlauben“), falls er eine zeigt."},
    {TextKey::StorageOk, "lesbar und beschreibbar"},
    {TextKey::StorageUnreadable, "nicht lesbar"},
    {TextKey::StorageReadOnly, "nur lesbar"},
    {TextKey::StorageUnreadableFixIos,
     "Die Einstellungen können nicht gelesen werden: Erlaube den Speicher dieser Website, verlasse „Privates "
     "Surfen“."},
    {TextKey::StorageUnreadableFixAndroid,
     "Die Einstellungen können nicht gelesen werden: Erlaube den Speicher dieser Website, verlasse den "
     "Inkognito-Tab."},
    {TextKey::StorageUnreadableFixDesktop,
     "Die Einstellungen können nicht gelesen werden: Erlaube den Speicher dieser Website, verlasse das "
     "private Fenster."},
    {TextKey::StorageReadOnlyFixIos,
     "Die Einstellungen bleiben nicht erhalten: Schaffe etwas Platz oder verlasse „Privates Surfen“."},
    {TextKey::StorageReadOnlyFixAndroid,
     "Die Einstellungen bleiben nicht erhalten: Schaffe etwas Platz oder verlasse den Inkognito-Tab."},
    {TextKey::StorageReadOnlyFixDesktop,
     "Die Einstellungen bleiben nicht erhalten: Schaffe etwas Platz oder verlasse das private Fenster."},
    {TextKey::VibrationYes, "verfügbar: das Vibrationssignal vibriert"},
    {TextKey::VibrationFix, "Das Vibrationssignal vibriert hier nicht: Zähle die Einrastzeit selbst mit."},
    {TextKey::VibrationIdle, "nicht verfügbar: das Vibrationssignal bliebe stumm"},
    {TextKey::AuthYes, "verfügbar: der Geheimschutz fragt"},
    {TextKey::AuthFixIos,
     "Der Geheimschutz kann hier nicht fragen: Anleitung und Einstellungen öffnen für jeden. Richte Face ID "
     "oder Touch ID ein (Einstellungen, Face ID & Code)."},
    {TextKey::AuthFixAndroid,
     "Der Geheimschutz kann hier nicht fragen: Anleitung und Einstellungen öffnen für jeden. Richte eine "
     "Displaysperre mit Fingerabdruck ein (Einstellungen, Sicherheit)."},
    {TextKey::AuthFixDesktop,
     "Der Geheimschutz kann hier nicht fragen: Anleitung und Einstellungen öffnen für jeden. Richte die "
     "Anmeldung des Computers ein (Touch ID, Windows Hello)."},
    {TextKey::AuthIdle, "nicht verfügbar: der Geheimschutz würde nicht fragen"},
    {TextKey::AdviceAwayFurther, "{deg} weiter von dir weg"},
    {TextKey::AdviceAway, "{deg} von dir weg"},
    {TextKey::AdviceTowardFurther, "{deg} weiter zu dir hin"},
    {TextKey::AdviceToward, "{deg} zu dir hin"},
    {TextKey::AdviceRightFurther, "{deg} weiter nach rechts"},
    {TextKey::AdviceRight, "{deg} nach rechts"},
    {TextKey::AdviceLeftFurther, "{deg} weiter nach links"},
    {TextKey::AdviceLeft, "{deg} nach links"},
    {TextKey::AdviceTilt, "neige {move} (gelesen: {cell})"},
    {TextKey::AdviceTiltBoth, "neige {first} und {second} (gelesen: {cell})"},
    {TextKey::AdviceCell, "Feld {cell}"},
    {TextKey::AdviceInsideCell, "{deg} im Feld {cell}"},
    {TextKey::AdviceInsideCellNearest, "{deg} im Feld {cell}, am nächsten an {across}"},
    {TextKey::AdviceInsideSuit, "{deg} in {suit}, am nächsten an {other}"},
    {TextKey::AdviceTurnLeft, "{deg} in {suit}: dreh nach links"},
    {TextKey::AdviceTurnRight, "{deg} in {suit}: dreh nach rechts"},
    {TextKey::AdviceTurnLeftInto, "{deg} in {suit}: dreh nach links bis {asked}"},
    {TextKey::AdviceTurnRightInto, "{deg} in {suit}: dreh nach rechts bis {asked}"},
    {TextKey::AccelTilt, "{detail}, Neigung {cell}"},
};
// Divides the bytes of the whole table by the bytes of one row, so three rows of 16 bytes would
// give 48 / 16 = 3, and adding or removing a row corrects the count by itself. It must stand after
// the table's definition, since only the initialiser fixes the array's size; placed after the bare
// declaration it would not compile. The comma after the last row adds no entry, while a key
// entered twice counts as two. The value is a compile-time constant, so it is ready before any
// start-up code reads it.
const std::size_t kGermanCount = sizeof(kGerman) / sizeof(kGerman[0]);

}  // namespace velkor
