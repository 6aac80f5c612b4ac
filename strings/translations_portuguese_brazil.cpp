// The Brazilian Portuguese texts (pt-BR): each key of strings/texts.hpp, said for performers.
#include "strings/string_table.hpp"

namespace velkor {

// The extern gives this table external linkage, which the const definition below would otherwise
// lack. As in the Italian file, each language has its own array name: two tables with external
// linkage and the same name in this namespace would break the one-definition rule and normally
// clash at link time. When adding a language by copying this file, rename the array and the count
// in the declarations, in the definitions and in both sizeof operands. A leftover old name in the
// division would otherwise either fail to compile or measure the wrong thing.
extern const Translation kPortugueseBrazil[];
// This count belongs to kPortugueseBrazil alone. The tables of different languages are sized
// independently, so a loop over this one must not borrow kItalianCount: a larger bound would read
// past the last row, and a smaller one would leave rows out. Like the array, the constant needs
// the extern to be visible to the linker outside this file.
extern const std::size_t kPortugueseBrazilCount;

// Suit marks are the initials of this language's names: P is Paus (clubs) here but Picche (spades)
// in Italian, so rows cannot be copied across unchanged. Straight quotes inside a text need a
// backslash, as around "Carta real", or they end the literal. \r in the collection names and \n in
// MailBody are control characters, not visible text. Singular and plural are separate keys, "{n}
// coisa" and "{n} coisas", while the seconds pair matches because "s" is an abbreviation. Accented
// letters stand directly in the source, so keep the file's encoding when saving. Dama de Espadas
// is position 26 + 12 = 38.
const Translation kPortugueseBrazil[] = {
    {TextKey::AppName, "VELKOR"},
    {TextKey::Start, "START"},
    {TextKey::Menu, "MENU"},
    {TextKey::Back, "VOLTAR"},
    {TextKey::CloseTitle, "X"},
    {TextKey::Close, "Fechar"},
    {TextKey::MenuInstructions, "INSTRUÇÕES"},
    {TextKey::MenuSettings, "AJUSTES"},
    {TextKey::MenuAbout, "SOBRE"},
    {TextKey::MenuRate, "AVALIAR VELKOR"},
    {TextKey::MenuQuorvane, "QUORVANE"},
    {TextKey::PreShowCheck, "VERIFICAÇÃO ANTES DO SHOW"},
    {TextKey::PreShowCheckHint, "Sensores, gatilho, tela e armazenamento deste celular; e o treinador."},
    {TextKey::ZeroTouch, "Toque zero"},
    {TextKey::ZeroTouchHint, "O Velkor trava na carta sozinho: nenhum toque a revela."},
    {TextKey::RevealDelay, "Espera da revelação"},
    {TextKey::RevealDelayHint, "Da trava até a revelação."},
    {TextKey::LockingDelay, "Espera da trava"},
    {TextKey::LockingDelayHint, "Quanto tempo a carta precisa ficar igual antes de o Velkor travar nela."},
    {TextKey::TapticNotification, "Aviso por vibração"},
    {TextKey::TapticHint, "Uma vibração curta no momento em que a carta trava."},
    {TextKey::SuitSensitivity, "Sensibilidade do naipe"},
    {TextKey::SuitSensitivityHint,
     "Quanto o celular precisa girar para chegar a Copas ou Paus: Baixa é um giro amplo, Alta um pequeno."},
    {TextKey::PracticeMode, "Modo de treino"},
    {TextKey::PracticeModeHint, "Mostra num canto a carta que está sendo escolhida enquanto você ensaia."},
    {TextKey::RealCardRevelation, "Carta real"},
    {TextKey::RealCardHint,
     "Depois da revelação, mais um gatilho transforma a carta em uma que você pode mover."},
    {TextKey::SecretProtection, "Proteção do segredo"},
    {TextKey::ProtectionHint, "Pede Face ID, Touch ID ou seu código antes de abrir Instruções ou Ajustes."},
    {TextKey::NoVibrationReason, "Este aparelho não vibra."},
    {TextKey::NoDeviceLockReason, "Não há bloqueio do aparelho aqui."},
    {TextKey::LinkArrow, ">"},
    {TextKey::SecondsOne, "{n} s"},
    {TextKey::SecondsOther, "{n} s"},
    {TextKey::SensitivityLow, "Baixa"},
    {TextKey::SensitivityNormal, "Normal"},
    {TextKey::SensitivityHigh, "Alta"},
    {TextKey::Step1Title, "1. O segredo"},
    {TextKey::Step1Text,
     "Um espectador pensa em qualquer carta e o celular diz qual é. O segredo está nas suas mãos: enquanto o "
     "espectador se concentra, o jeito como você segura o celular conta a carta ao Velkor. A inclinação do "
     "celular escolhe o valor, o giro do celular escolhe o naipe. Ninguém vê você apertar nada."},
    {TextKey::Step2Title, "2. O valor: inclinar"},
    {TextKey::Step2Text,
     "Imagine os treze valores dispostos na tela como um teclado, com o 7 no meio. Deitado, o celular lê 7. "
     "Para escolher outro valor, incline o celular na direção da casa dele abaixando aquela borda ou aquele "
     "canto: uma inclinação leve (de uns 5 a 14 graus) alcança as casas ao lado do 7, uma inclinação clara "
     "(15 graus ou mais) as casas da borda. Borda de cima para baixo: 4, depois 2. Borda de baixo para "
     "baixo: "
     "10, depois Dama. Borda esquerda para baixo: 6, depois 5. Borda direita para baixo: 8, depois 9. Um "
     "canto para baixo: Ás (em cima à esquerda), 3 (em cima à direita), Valete (embaixo à esquerda) ou Rei "
     "(embaixo à direita)."},
    {TextKey::Step3Title, "3. O naipe: girar"},
    {TextKey::Step3Text,
     "Quando a apresentação começa, o Velkor anota a direção para onde o celular aponta. Continue apontando "
     "para lá, ou gire um pouco para a esquerda, para Ouros; gire um pouco para a direita para Espadas. Gire "
     "mais para a esquerda para Copas e mais para a direita para Paus. Gire o celular deitado, como num "
     "toca-discos, e mantenha a inclinação do valor. Até onde vai \"um pouco\" é a Sensibilidade do naipe "
     "nos Ajustes: 45 graus em Baixa, 30 em Normal, 15 em Alta."},
    {TextKey::Step4Title, "4. Começar a apresentação"},
    {TextKey::Step4Text,
     "Peça à plateia que diga ou tire uma carta de um baralho e se concentre nela. Toque em Start: a tela "
     "escurece. Enquanto escolhem, cubra por um instante com um dedo o sensor de proximidade no alto da "
     "tela, "
     "como se estivesse só segurando o celular. O Velkor agora está ativado e anota a direção para onde o "
     "celular aponta. Num aparelho sem sensor de proximidade, deslize um dedo pela tela escura."},
    {TextKey::Step4TabletText,
     "Peça à plateia que diga ou tire uma carta de um baralho e se concentre na escolha. Enquanto escolhe, "
     "deslize rapidamente um dedo pela tela. O Velkor agora está ativado!"},
    {TextKey::Step5Title, "5. Revelar com um toque"},
    {TextKey::Step5Text,
     "Incline e gire o celular até a carta do espectador e segure-o ali. Depois toque na tela escura onde a "
     "carta deve aparecer: ela cresce do ponto exato que você tocou e a tela volta a acender. É assim que o "
     "Velkor revela enquanto o Toque zero está desligado."},
    {TextKey::Step6Title, "6. Toque zero"},
    {TextKey::Step6Text,
     "Com o Toque zero ligado nos Ajustes, você nunca toca na tela. Uma vez por segundo o Velkor lê a carta "
     "que você está segurando; quando ela fica igual durante a Espera da trava (9 segundos no início), o "
     "Velkor trava nela e a carta aparece sozinha cerca de uma Espera da revelação depois (15 segundos no "
     "início). Cada mudança de inclinação ou de giro recomeça a contagem, então vá primeiro até a carta e "
     "depois fique parado. Depois de travar, deixe o celular na mesa ou entregue-o."},
    {TextKey::Step7Title, "7. A vibração"},
    {TextKey::Step7Text,
     "Ligue o Aviso por vibração para sentir uma vibração curta no momento em que o Velkor trava na carta e "
     "saber quando pode parar de ficar parado. Funciona junto com o Toque zero, em celulares que vibram."},
    {TextKey::Step8Title, "8. Modo de treino"},
    {TextKey::Step8Text,
     "O modo de treino ensina as inclinações e os giros. A tela fica acesa e uma pequena imagem no canto "
     "superior esquerdo mostra, a cada segundo, a carta que você está escolhendo. Ela começa no 7 de Ouros, "
     "a carta de um celular deitado que não girou. Desligue-o antes de se apresentar para uma plateia."},
    {TextKey::Step9Title, "9. A carta real"},
    {TextKey::Step9Text,
     "Você pode deixar a ilusão ainda mais forte com o efeito \"Carta real\" nos Ajustes. Depois que a carta "
     "do espectador for revelada, cubra mais uma vez o sensor de proximidade (ou, num aparelho sem ele, "
     "deslize um dedo pela tela): o fundo da carta fica branco e a carta pode ser movida com um dedo, como "
     "se "
     "estivesse sobre a mesa."},
    {TextKey::Step9TabletText,
     "Você pode deixar a ilusão do Velkor ainda mais poderosa ativando o efeito \"Carta real\" no menu "
     "\"Ajustes\". Depois que a carta do espectador for revelada, deslize rapidamente um dedo pela tela mais "
     "uma vez. O fundo da carta fica branco e a carta pode ser movida!"},
    {TextKey::Step10Title, "10. Começar de novo"},
    {TextKey::Step10Text,
     "Sacuda o celular a qualquer momento para recomeçar: ele dá uma vibração curta, a tela escurece de novo "
     "e o Velkor espera um novo gatilho, anotando a direção outra vez quando ele vem. Para sair da "
     "apresentação e voltar à tela principal, mantenha dois dedos parados na tela escura por um segundo e "
     "meio; onde houver um botão ou gesto de voltar, voltar faz o mesmo."},
    {TextKey::Step11Title, "11. Guarde o segredo"},
    {TextKey::Step11Text,
     "Ligue a Proteção do segredo nos Ajustes e o Velkor pede seu Face ID, Touch ID ou código antes de abrir "
     "Instruções ou Ajustes, para que nenhum espectador curioso descubra o método."},
    {TextKey::VersionLine, "©{year} Tamrix {app} v{version}"},
    {TextKey::LinkWebsite, "Site"},
    {TextKey::LinkFacebook, "Facebook"},
    {TextKey::LinkTwitter, "Twitter"},
    {TextKey::LinkFeedback, "Enviar opinião"},
    {TextKey::LinkLumorax, "Coleção Lumorax"},
    {TextKey::Thanks,
     "Obrigado por se apresentar com o Velkor! Obrigado aos mágicos que testaram cada inclinação e cada "
     "giro, "
     "e a cada artista que guarda o segredo. Conte como sua plateia reage: lemos cada mensagem."},
    {TextKey::Rights,
     "Velkor © Tamrix. Todos os direitos reservados. O método deste truque, suas imagens e seus textos não "
     "podem ser copiados, vendidos nem mostrados sem a permissão do autor."},
    {TextKey::QuorvaneCollection, "Coleção\rQuorvane"},
    {TextKey::LumoraxCollection, "Coleção\rLumorax"},
    {TextKey::ComingSoon, "Em breve..."},
    {TextKey::CataloguePage, "Página {page} de {pages} do catálogo"},
    {TextKey::MailSubject, "{app} , Opinião"},
    {TextKey::MailBody,
     "\n\n\n\n Versão do app: {version}\n Versão do {system}: {systemVersion}\n Tipo de aparelho: {device}"},
    {TextKey::PanelPage, "Página {page} de {pages}"},
    {TextKey::ValueAce, "Ás"},
    {TextKey::Value2, "2"},
    {TextKey::Value3, "3"},
    {TextKey::Value4, "4"},
    {TextKey::Value5, "5"},
    {TextKey::Value6, "6"},
    {TextKey::Value7, "7"},
    {TextKey::Value8, "8"},
    {TextKey::Value9, "9"},
    {TextKey::Value10, "10"},
    {TextKey::ValueJack, "Valete"},
    {TextKey::ValueQueen, "Dama"},
    {TextKey::ValueKing, "Rei"},
    {TextKey::SuitHearts, "Copas"},
    {TextKey::SuitDiamonds, "Ouros"},
    {TextKey::SuitSpades, "Espadas"},
    {TextKey::SuitClubs, "Paus"},
    {TextKey::MarkHearts, "C"},
    {TextKey::MarkDiamonds, "O"},
    {TextKey::MarkSpades, "E"},
    {TextKey::MarkClubs, "P"},
    {TextKey::CardName, "{value} de {suit}"},
    {TextKey::CheckReady, "Pronto para o show"},
    {TextKey::ThingsToFixOne, "{n} coisa para corrigir"},
    {TextKey::ThingsToFixOther, "{n} coisas para corrigir"},
    {TextKey::RowMotion, "Acesso ao movimento"},
    {TextKey::RowAccelerometer, "Acelerômetro"},
    {TextKey::RowCalibration, "Celular deitado"},
    {TextKey::RowCompass, "Bússola"},
    {TextKey::RowTrigger, "Gatilho"},
    {TextKey::RowWakeLock, "A tela fica ligada"},
    {TextKey::RowInstalled, "Instalado"},
    {TextKey::RowOffline, "Funciona offline"},
    {TextKey::RowPersist, "Armazenamento mantido"},
    {TextKey::RowStorage, "Armazenamento dos ajustes"},
    {TextKey::RowVibration, "Vibração"},
    {TextKey::RowAuthenticatorIos, "Face ID / Touch ID"},
    {TextKey::RowAuthenticatorAndroid, "Bloqueio / digital"},
    {TextKey::RowAuthenticatorDesktop, "Login do aparelho"},
    {TextKey::AllowMotion, "PERMITIR"},
    {TextKey::Train, "TREINAR"},
    {TextKey::TriggerBox, "Gatilho: deslize um dedo aqui, ou cubra o sensor"},
    {TextKey::TriggerBoxSensor, "Gatilho: cubra o sensor uma vez"},
    {TextKey::TriggerBoxFinger, "Gatilho: deslize um dedo aqui uma vez"},
    {TextKey::TiltAt, "{where}"},
    {TextKey::TiltNone, "Inclinação: ainda sem leitura"},
    {TextKey::TrainerTitle, "Treinador"},
    {TextKey::TrainerScore, "{right} de {tries} certas"},
    {TextKey::TrainerGo, "VAI"},
    {TextKey::TrainerNew, "NOVA"},
    {TextKey::TrainerReset, "APAGAR HISTÓRICO"},
    {TextKey::TrainerResetConfirm, "TOQUE DE NOVO: APAGAR {n} TENTATIVAS"},
    {TextKey::TrainerAsk, "Digite: {card}"},
    {TextKey::TrainerAskEntering, "Digite: {card} – gatilho, inclinação e giro"},
    {TextKey::TrainerReadRight, "Lida: {read} – certa (pedida: {asked})"},
    {TextKey::TrainerReadWrong, "Lida: {read} – errada (pedida: {asked})"},
    {TextKey::TrainerReadNothing, "nada"},
    {TextKey::TrainerMargins, "Valor: {value}. Naipe: {suit}."},
    {TextKey::TrainerNoTilt, "nenhuma inclinação lida"},
    {TextKey::TrainerNoTurn, "nenhum giro lido"},
    {TextKey::TrainerFirstTry, "Toque em VAI e digite a carta como num show."},
    {TextKey::TrainerPick, "Ou escolha: toque numa casa e num naipe."},
    {TextKey::TrainerDialCaption, "Giro: o início em cima"},
    {TextKey::TrainerAccuracyCaption, "Acertos por valor e por naipe"},
    {TextKey::TrainerNoTries, "Nenhuma tentativa guardada ainda."},
    {TextKey::TrainerTriesKept, "{right} certas das últimas {tries} tentativas guardadas."},
    {TextKey::TrainerMostConfused, " Mais confundidas: {asked} lida como {read} \u00d7{times}"},
    {TextKey::TrainerAlsoConfused, ", {asked} lida como {read} \u00d7{times}"},
    {TextKey::TiltNoneYet, "Inclinação: nenhuma"},
    {TextKey::ShowOptions, "OPÇÕES DO SHOW"},
    {TextKey::ShowOptionsHint,
     "Avisos discretos e outras escolhas para um show: cada uma desligada até você ligar."},
    {TextKey::Step3AheadText,
     "Quando a apresentação começa, o Velkor anota a direção para onde o celular aponta. Continue apontando "
     "para lá, ou gire um pouco para qualquer lado, para Ouros; gire para a direita para Espadas, mais para "
     "Paus, e para a esquerda para Copas. Gire o celular deitado, como num toca-discos, e mantenha a "
     "inclinação do valor. Uma faixa é tão larga quanto a Sensibilidade do naipe nos Ajustes: 45 graus em "
     "Baixa, 30 em Normal, 15 em Alta."},
    {TextKey::TrainerAskPosition, "Digite a posição {position}: {card}"},
    {TextKey::TrainerAskPositionEntering, "Digite a posição {position}: {card} – gatilho, inclinação e giro"},
    {TextKey::OptionNearBorder, "Aviso perto da borda"},
    {TextKey::OptionNearBorderHint,
     "Toque zero: duas vibrações curtas na trava quando a inclinação estava a menos de 1,5 grau da borda de "
     "uma casa ou o giro a menos de 5 graus da de um naipe (ou sem bússola): sacuda e digite de novo."},
    {TextKey::OptionDiamondsAhead, "Ouros à frente"},
    {TextKey::OptionDiamondsAheadHint,
     "Apontar para onde você começou é o meio de Ouros, não a borda: cada faixa de naipe anda meia faixa "
     "para a direita."},
    {TextKey::OptionPhotoReveal, "Revelação em foto"},
    {TextKey::OptionPhotoRevealHint,
     "A carta aparece como uma foto comum de uma carta sobre a mesa, num visualizador simples, como se você "
     "tivesse aberto uma imagem. Sem carta real."},
    {TextKey::OptionScratchReveal, "Revelação de raspar"},
    {TextKey::OptionScratchRevealHint,
     "A tela continua escura: o dedo do espectador revela a carta por onde passa, e a carta inteira aparece "
     "quando metade foi raspada. Sem carta real."},
    {TextKey::OptionSlowDevelop, "Revelação lenta"},
    {TextKey::OptionSlowDevelopHint,
     "A carta se revela em oito segundos, como uma foto instantânea, a partir da trava ou do toque. Sem "
     "carta real."},
    {TextKey::OptionMemorisedDeck, "Baralho memorizado"},
    {TextKey::OptionMemorisedDeckHint,
     "A carta que você digita representa a posição dela (Copas do ás ao rei 1 a 13, Ouros 14 a 26, Espadas "
     "27 a 39, Paus 40 a 52): a carta nessa posição do seu stack é revelada. O stack segue a ordem de um "
     "baralho novo até você digitar o seu."},
    {TextKey::EditStack, "EDITAR STACK"},
    {TextKey::YourStack, "SEU STACK"},
    {TextKey::StartOver, "RECOMEÇAR"},
    {TextKey::Undo, "DESFAZER"},
    {TextKey::StackEntering,
     "Toque nas cartas do seu stack a partir do topo: {n} de 52. Ele é guardado na 52ª; DESFAZER tira a "
     "última."},
    {TextKey::StackStored, "O número de cada carta é o lugar dela no seu stack."},
    {TextKey::StackNewDeck, "A ordem de um baralho novo. RECOMEÇAR para tocar o seu em ordem."},
    {TextKey::StackDamaged, " (O stack guardado estava danificado.)"},
    {TextKey::LanguageTitle, "Idioma"},
    {TextKey::LanguageHint,
     "O idioma do app, a partir da próxima abertura: o do celular, ou o que você escolher."},
    {TextKey::LanguagePhone, "O do celular: {language}"},
};
// The count follows from the initializer, so it stays in step with the rows above without a number
// kept by hand. Both operands must name this file's array: the first sizeof covers all rows, the
// second a single one, and the division is exact because an array has no padding between its
// elements. Using row 0 as the divisor keeps the result right if Translation gains a field, since
// both sizes grow together. sizeof doesn't evaluate kPortugueseBrazil[0], so no row is read. An
// empty table isn't possible in this form, as standard C++ has no zero-length arrays.
const std::size_t kPortugueseBrazilCount = sizeof(kPortugueseBrazil) / sizeof(kPortugueseBrazil[0]);

}  // namespace velkor
