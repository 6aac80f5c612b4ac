// The Spanish texts (es): each key of strings/texts.hpp, said for performers.
#include "strings/string_table.hpp"

namespace velkor {

// Holds the app's Spanish texts as one constant table that pairs each text key with its wording,
// and publishes the number of rows beside it. The two names are declared extern before they are
// defined because a const object at namespace scope otherwise has internal linkage in C++, and
// other source files could not link to it. This declaration leaves the array bound open, so code
// that sees only this form has to take the length from the count. Both objects are constant, so
// nothing here changes while the program runs, and a change of wording means a rebuild.
extern const Translation kSpanish[];
// Carries the length for code that knows the table only as an array of unknown bound, where sizeof
// cannot be applied. The extern matters here as much as on the table: without it the definition at
// the end would stay private to this source file, and a reference from elsewhere would fail at
// link time. Table and count belong together, so a loop over the rows runs from index 0 up to, but
// not including, this value.
extern const std::size_t kSpanishCount;

// The bound comes from the rows, so a forgotten or doubled key still compiles. Names in braces are
// slots, to be kept letter for letter while the words around them may move: with As and Picas,
// "{value} de {suit}" reads "As de Picas". Adjacent literals join with nothing between them, so
// each piece of a long text needs its own space at the break. The leading space or comma in the
// two most-confused texts lets them follow other text. Figures quoted in the prose, such as 45, 30
// and 15 degrees, are plain characters and do not follow a changed setting.
const Translation kSpanish[] = {
    {TextKey::AppName, "VELKOR"},
    {TextKey::Start, "START"},
    {TextKey::Menu, "MENÚ"},
    {TextKey::Back, "ATRÁS"},
    {TextKey::CloseTitle, "X"},
    {TextKey::Close, "Cerrar"},
    {TextKey::MenuInstructions, "INSTRUCCIONES"},
    {TextKey::MenuSettings, "AJUSTES"},
    {TextKey::MenuAbout, "ACERCA DE"},
    {TextKey::MenuRate, "VALORAR VELKOR"},
    {TextKey::MenuQuorvane, "QUORVANE"},
    {TextKey::PreShowCheck, "REVISIÓN ANTES DEL SHOW"},
    {TextKey::PreShowCheckHint,
     "Sensores, activador, pantalla y almacenamiento de este teléfono; y el entrenador."},
    {TextKey::ZeroTouch, "Cero toques"},
    {TextKey::ZeroTouchHint, "Velkor fija la carta por sí solo: ningún toque la revela."},
    {TextKey::RevealDelay, "Espera de revelación"},
    {TextKey::RevealDelayHint, "Desde la fijación hasta la revelación."},
    {TextKey::LockingDelay, "Espera de fijación"},
    {TextKey::LockingDelayHint, "Cuánto tiempo debe seguir igual la carta antes de que Velkor la fije."},
    {TextKey::TapticNotification, "Aviso por vibración"},
    {TextKey::TapticHint, "Una vibración corta en el momento en que se fija la carta."},
    {TextKey::SuitSensitivity, "Sensibilidad del palo"},
    {TextKey::SuitSensitivityHint,
     "Cuánto debe girar el teléfono para llegar a Corazones o Tréboles: Baja es un giro amplio, Alta uno "
     "pequeño."},
    {TextKey::PracticeMode, "Modo práctica"},
    {TextKey::PracticeModeHint, "Muestra en una esquina la carta que se está eligiendo mientras ensayas."},
    {TextKey::RealCardRevelation, "Carta real"},
    {TextKey::RealCardHint,
     "Tras la revelación, un activador más convierte la carta en una que puedes mover."},
    {TextKey::SecretProtection, "Protección del secreto"},
    {TextKey::ProtectionHint, "Pide Face ID, Touch ID o tu código antes de abrir Instrucciones o Ajustes."},
    {TextKey::NoVibrationReason, "Este dispositivo no vibra."},
    {TextKey::NoDeviceLockReason, "Aquí no hay bloqueo del dispositivo."},
    {TextKey::LinkArrow, ">"},
    {TextKey::SecondsOne, "{n} s"},
    {TextKey::SecondsOther, "{n} s"},
    {TextKey::SensitivityLow, "Baja"},
    {TextKey::SensitivityNormal, "Normal"},
    {TextKey::SensitivityHigh, "Alta"},
    {TextKey::Step1Title, "1. El secreto"},
    {TextKey::Step1Text,
     "Un espectador piensa en cualquier carta y el teléfono la nombra. El secreto está en tus manos: "
     "mientras el espectador se concentra, la forma en que sostienes el teléfono le dice la carta a Velkor. "
     "La inclinación del teléfono elige el valor, el giro del teléfono elige el palo. Nadie te ve pulsar "
     "nada."},
    {TextKey::Step2Title, "2. El valor: inclinar"},
    {TextKey::Step2Text,
     "Imagina los trece valores dispuestos en la pantalla como un teclado, con el 7 en el centro. Plano, el "
     "teléfono lee 7. Para elegir otro valor, inclina el teléfono hacia su casilla bajando ese borde o esa "
     "esquina: una inclinación suave (de unos 5 a 14 grados) llega a las casillas junto al 7, una "
     "inclinación clara (15 grados o más) a las del borde. Borde superior abajo: 4, luego 2. Borde inferior "
     "abajo: 10, luego Reina. Borde izquierdo abajo: 6, luego 5. Borde derecho abajo: 8, luego 9. Una "
     "esquina "
     "abajo: As (arriba a la izquierda), 3 (arriba a la derecha), Jota (abajo a la izquierda) o Rey (abajo a "
     "la derecha)."},
    {TextKey::Step3Title, "3. El palo: girar"},
    {TextKey::Step3Text,
     "Cuando empieza la actuación, Velkor anota la dirección hacia la que apunta el teléfono. Sigue "
     "apuntando "
     "hacia allí, o gira un poco a la izquierda, para Diamantes; gira un poco a la derecha para Picas. Gira "
     "más a la izquierda para Corazones y más a la derecha para Tréboles. Gira el teléfono en plano, como "
     "sobre un tocadiscos, y mantén la inclinación del valor. Hasta dónde llega «un poco» es la Sensibilidad "
     "del palo en Ajustes: 45 grados en Baja, 30 en Normal, 15 en Alta."},
    {TextKey::Step4Title, "4. Empezar la actuación"},
    {TextKey::Step4Text,
     "Pide al público que nombre o saque una carta de una baraja y que se concentre en ella. Toca Start: la "
     "pantalla se oscurece. Mientras eligen, cubre un momento con un dedo el sensor de proximidad de la "
     "parte "
     "superior de la pantalla, como si solo sostuvieras el teléfono. Velkor queda activado y anota la "
     "dirección hacia la que apunta el teléfono. En un dispositivo sin sensor de proximidad, desliza un dedo "
     "por la pantalla oscura."},
    {TextKey::Step4TabletText,
     "Pide al público que nombre o saque una carta de una baraja y que se concentre en su elección. Mientras "
     "elige, desliza rápidamente un dedo por la pantalla. ¡Velkor queda activado!"},
    {TextKey::Step5Title, "5. Revelar con un toque"},
    {TextKey::Step5Text,
     "Inclina y gira el teléfono hasta la carta del espectador y mantenlo ahí. Luego toca la pantalla oscura "
     "donde deba aparecer la carta: crece desde el mismo punto que tocaste y la pantalla vuelve a "
     "iluminarse. Así revela Velkor mientras Cero toques está desactivado."},
    {TextKey::Step6Title, "6. Cero toques"},
    {TextKey::Step6Text,
     "Con Cero toques activado en Ajustes nunca tocas la pantalla. Una vez por segundo Velkor lee la carta "
     "que sostienes; cuando ha seguido igual durante la Espera de fijación (9 segundos al principio), Velkor "
     "la fija y la carta aparece sola una Espera de revelación más tarde (15 segundos al principio). Cada "
     "cambio de inclinación o de giro reinicia la cuenta, así que ve primero a la carta y luego quédate "
     "quieto. Una vez fijada, deja el teléfono o entrégalo."},
    {TextKey::Step7Title, "7. La vibración"},
    {TextKey::Step7Text,
     "Activa el Aviso por vibración para sentir una vibración corta en el momento en que Velkor fija la "
     "carta, y saber cuándo puedes dejar de estar quieto. Funciona junto con Cero toques, en teléfonos que "
     "pueden vibrar."},
    {TextKey::Step8Title, "8. Modo práctica"},
    {TextKey::Step8Text,
     "El modo práctica te enseña las inclinaciones y los giros. La pantalla sigue encendida y una pequeña "
     "imagen en la esquina superior izquierda muestra, cada segundo, la carta que estás eligiendo. Empieza "
     "en el 7 de Diamantes, la carta de un teléfono plano que no ha girado. Desactívalo antes de actuar ante "
     "un público."},
    {TextKey::Step9Title, "9. La carta real"},
    {TextKey::Step9Text,
     "Puedes hacer la ilusión aún más fuerte con el efecto «Carta real» de Ajustes. Después de revelar la "
     "carta del espectador, cubre una vez más el sensor de proximidad (o, en un dispositivo sin él, desliza "
     "un dedo por la pantalla): el fondo de la carta se vuelve blanco y la carta se puede mover con un dedo, "
     "como si estuviera sobre la mesa."},
    {TextKey::Step9TabletText,
     "Puedes hacer la ilusión de Velkor aún más poderosa activando el efecto «Carta real» en el menú "
     "«Ajustes». Después de revelar la carta del espectador, desliza rápidamente un dedo por la pantalla "
     "una vez más. ¡El fondo de la carta se vuelve blanco y la carta se puede mover!"},
    {TextKey::Step10Title, "10. Empezar de nuevo"},
    {TextKey::Step10Text,
     "Agita el teléfono en cualquier momento para empezar de nuevo: da una vibración corta, la pantalla se "
     "oscurece otra vez y Velkor espera un nuevo activador, y anota de nuevo la dirección cuando llega. Para "
     "salir de la actuación a la pantalla principal, mantén dos dedos quietos sobre la pantalla oscura "
     "durante un segundo y medio; donde haya un botón o un gesto de atrás, volver atrás hace lo mismo."},
    {TextKey::Step11Title, "11. Guarda el secreto"},
    {TextKey::Step11Text,
     "Activa la Protección del secreto en Ajustes y Velkor pide tu Face ID, Touch ID o código antes de abrir "
     "Instrucciones o Ajustes, para que ningún espectador curioso descubra el método."},
    {TextKey::VersionLine, "©{year} Tamrix {app} v{version}"},
    {TextKey::LinkWebsite, "Sitio web"},
    {TextKey::LinkFacebook, "Facebook"},
    {TextKey::LinkTwitter, "Twitter"},
    {TextKey::LinkFeedback, "Enviar comentarios"},
    {TextKey::LinkLumorax, "Colección Lumorax"},
    {TextKey::Thanks,
     "¡Gracias por actuar con Velkor! Gracias a los magos que probaron cada inclinación y cada giro, y a "
     "cada "
     "artista que guarda el secreto. Cuéntanos cómo reacciona tu público: leemos cada mensaje."},
    {TextKey::Rights,
     "Velkor © Tamrix. Todos los derechos reservados. El método de este juego, sus imágenes y sus textos no "
     "pueden copiarse, venderse ni mostrarse sin el permiso de su autor."},
    {TextKey::QuorvaneCollection, "Colección\rQuorvane"},
    {TextKey::LumoraxCollection, "Colección\rLumorax"},
    {TextKey::ComingSoon, "Próximamente..."},
    {TextKey::CataloguePage, "Página {page} de {pages} del catálogo"},
    {TextKey::MailSubject, "{app} , Comentarios"},
    {TextKey::MailBody,
     "\n\n\n\n Versión de la app: {version}\n Versión de {system}: {systemVersion}\n Tipo de dispositivo: "
     "{device}"},
    {TextKey::PanelPage, "Página {page} de {pages}"},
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
    {TextKey::ValueJack, "Jota"},
    {TextKey::ValueQueen, "Reina"},
    {TextKey::ValueKing, "Rey"},
    {TextKey::SuitHearts, "Corazones"},
    {TextKey::SuitDiamonds, "Diamantes"},
    {TextKey::SuitSpades, "Picas"},
    {TextKey::SuitClubs, "Tréboles"},
    {TextKey::MarkHearts, "C"},
    {TextKey::MarkDiamonds, "D"},
    {TextKey::MarkSpades, "P"},
    {TextKey::MarkClubs, "T"},
    {TextKey::CardName, "{value} de {suit}"},
    {TextKey::CheckReady, "Listo para el show"},
    {TextKey::ThingsToFixOne, "{n} cosa por arreglar"},
    {TextKey::ThingsToFixOther, "{n} cosas por arreglar"},
    {TextKey::RowMotion, "Acceso al movimiento"},
    {TextKey::RowAccelerometer, "Acelerómetro"},
    {TextKey::RowCalibration, "Teléfono plano"},
    {TextKey::RowCompass, "Brújula"},
    {TextKey::RowTrigger, "Activador"},
    {TextKey::RowWakeLock, "La pantalla sigue encendida"},
    {TextKey::RowInstalled, "Instalada"},
    {TextKey::RowOffline, "Funciona sin conexión"},
    {TextKey::RowPersist, "Almacenamiento conservado"},
    {TextKey::RowStorage, "Almacenamiento de ajustes"},
    {TextKey::RowVibration, "Vibración"},
    {TextKey::RowAuthenticatorIos, "Face ID / Touch ID"},
    {TextKey::RowAuthenticatorAndroid, "Bloqueo / huella"},
    {TextKey::RowAuthenticatorDesktop, "Inicio de sesión"},
    {TextKey::AllowMotion, "PERMITIR"},
    {TextKey::Train, "ENTRENAR"},
    {TextKey::TriggerBox, "Activador: desliza un dedo aquí, o cubre el sensor"},
    {TextKey::TriggerBoxSensor, "Activador: cubre el sensor una vez"},
    {TextKey::TriggerBoxFinger, "Activador: desliza un dedo por aquí una vez"},
    {TextKey::TiltAt, "{where}"},
    {TextKey::TiltNone, "Inclinación: aún sin lectura"},
    {TextKey::TrainerTitle, "Entrenador"},
    {TextKey::TrainerScore, "{right} de {tries} aciertos"},
    {TextKey::TrainerGo, "YA"},
    {TextKey::TrainerNew, "OTRA"},
    {TextKey::TrainerReset, "BORRAR HISTORIAL"},
    {TextKey::TrainerResetConfirm, "TOCA OTRA VEZ: BORRAR {n} INTENTOS"},
    {TextKey::TrainerAsk, "Introduce: {card}"},
    {TextKey::TrainerAskEntering, "Introduce: {card} – activador, inclinación y giro"},
    {TextKey::TrainerReadRight, "Leída: {read} – bien (pedida: {asked})"},
    {TextKey::TrainerReadWrong, "Leída: {read} – mal (pedida: {asked})"},
    {TextKey::TrainerReadNothing, "nada"},
    {TextKey::TrainerMargins, "Valor: {value}. Palo: {suit}."},
    {TextKey::TrainerNoTilt, "sin inclinación leída"},
    {TextKey::TrainerNoTurn, "sin giro leído"},
    {TextKey::TrainerFirstTry, "Toca YA y luego introduce la carta como en un show."},
    {TextKey::TrainerPick, "O elígela: toca una casilla y un palo."},
    {TextKey::TrainerDialCaption, "Giro: el inicio arriba"},
    {TextKey::TrainerAccuracyCaption, "Aciertos por valor y por palo"},
    {TextKey::TrainerNoTries, "Aún no hay intentos guardados."},
    {TextKey::TrainerTriesKept, "{right} aciertos de los últimos {tries} intentos guardados."},
    {TextKey::TrainerMostConfused, " Lo más confundido: {asked} leída como {read} \u00d7{times}"},
    {TextKey::TrainerAlsoConfused, ", {asked} leída como {read} \u00d7{times}"},
    {TextKey::TiltNoneYet, "Inclinación: ninguna"},
    {TextKey::ShowOptions, "OPCIONES DEL SHOW"},
    {TextKey::ShowOptionsHint,
     "Avisos privados y otras opciones para un show: cada una apagada hasta que la enciendas."},
    {TextKey::Step3AheadText,
     "Cuando empieza la actuación, Velkor anota la dirección hacia la que apunta el teléfono. Sigue "
     "apuntando hacia allí, o gira un poco a cualquier lado, para Diamantes; gira a la derecha para Picas, "
     "más para Tréboles, y a la izquierda para Corazones. Gira el teléfono en plano, como sobre un "
     "tocadiscos, y mantén la inclinación del valor. Una franja es tan ancha como la Sensibilidad del palo "
     "en Ajustes: 45 grados en Baja, 30 en Normal, 15 en Alta."},
    {TextKey::TrainerAskPosition, "Introduce la posición {position}: {card}"},
    {TextKey::TrainerAskPositionEntering,
     "Introduce la posición {position}: {card} – activador, inclinación y giro"},
    {TextKey::OptionNearBorder, "Aviso cerca del borde"},
    {TextKey::OptionNearBorderHint,
     "Cero toques: dos vibraciones cortas al fijar cuando la inclinación estaba a menos de 1,5 grados del "
     "borde de una casilla o el giro a menos de 5 grados del de un palo (o sin brújula): agita y vuelve a "
     "introducirla."},
    {TextKey::OptionDiamondsAhead, "Diamantes de frente"},
    {TextKey::OptionDiamondsAheadHint,
     "Apuntar adonde empezaste es el centro de Diamantes, no su borde: cada franja de palo se mueve media "
     "franja a la derecha."},
    {TextKey::OptionPhotoReveal, "Revelación en foto"},
    {TextKey::OptionPhotoRevealHint,
     "La carta aparece como una foto corriente de una carta sobre una mesa, en un visor de fotos sencillo, "
     "como si hubieras abierto una imagen. Sin carta real."},
    {TextKey::OptionScratchReveal, "Revelación para rascar"},
    {TextKey::OptionScratchRevealHint,
     "La pantalla sigue oscura: el dedo del espectador descubre la carta por donde pasa, y la carta entera "
     "aparece cuando la mitad está rascada. Sin carta real."},
    {TextKey::OptionSlowDevelop, "Revelado lento"},
    {TextKey::OptionSlowDevelopHint,
     "La carta se revela en ocho segundos, como una foto instantánea, desde la fijación o el toque. Sin "
     "carta real."},
    {TextKey::OptionMemorisedDeck, "Baraja memorizada"},
    {TextKey::OptionMemorisedDeckHint,
     "La carta que introduces representa su posición (Corazones del as al rey 1 a 13, Diamantes 14 a 26, "
     "Picas 27 a 39, Tréboles 40 a 52): se revela la carta de esa posición en tu stack. El stack sigue el "
     "orden de una baraja nueva hasta que introduzcas el tuyo."},
    {TextKey::EditStack, "EDITAR STACK"},
    {TextKey::YourStack, "TU STACK"},
    {TextKey::StartOver, "EMPEZAR DE NUEVO"},
    {TextKey::Undo, "DESHACER"},
    {TextKey::StackEntering,
     "Toca las cartas de tu stack desde arriba: {n} de 52. Se guarda en la 52.ª; DESHACER quita la última."},
    {TextKey::StackStored, "El número de cada carta es su lugar en tu stack."},
    {TextKey::StackNewDeck, "El orden de una baraja nueva. EMPEZAR DE NUEVO para tocar el tuyo en orden."},
    {TextKey::StackDamaged, " (El stack guardado estaba dañado.)"},
    {TextKey::LanguageTitle, "Idioma"},
    {TextKey::LanguageHint,
     "El idioma de la app, desde su próximo inicio: el del teléfono, o el que elijas."},
    {TextKey::LanguagePhone, "El del teléfono: {language}"},
};
// Divides the bytes of the whole table by the bytes of one row, so the count follows when rows are
// added or removed: with rows of 16 bytes, three of them give 48 / 16 = 3. It has to stand after
// the initializer, because until then the array has no known bound and sizeof on it would not
// compile. It also relies on kSpanish being a real array here; on a pointer the same division
// would give a wrong number. The result is a compile-time constant, so the count is already set
// before any dynamic initialization runs.
const std::size_t kSpanishCount = sizeof(kSpanish) / sizeof(kSpanish[0]);

}  // namespace velkor
