/*
 * Builds the GameStrings that the layout fit test uses to strain the popup panels. One flag picks
 * the script, and with it one title, one message and one button text; three loops then copy these
 * into the matching keys through pointers to the members. The last few keys get texts of their own
 * after the loops, and one of them replaces a value a loop has just written, so that order has to
 * stay.
 */
#pragma once

#include <string>

#include "game/localization/GameStrings.h"

namespace game::testing {

// Texts well beyond the longest translation, in a Latin and a Cyrillic script: titles of two long lines,
// messages of four, button labels of three long words.
inline GameStrings LongStrings(bool cyrillic) {
  const std::string title = cyrillic ? "Вы действительно хотите сбросить всю накопленную статистику?"
                                     : "Möchtest du die gesamte Spielstatistik wirklich zurücksetzen?";
  const std::string message =
      cyrillic ? "Если вы покинете эту партию сейчас, она будет сохранена, и вы сможете продолжить её позже "
                 "с того же места из главного меню, не теряя ни одного хода."
               : "Wenn du diese Partie jetzt verlässt, wird sie gespeichert, und du kannst sie später an "
                 "genau derselben Stelle im Hauptmenü fortsetzen, ohne einen Zug zu verlieren.";
  const std::string button = cyrillic ? "Покинуть партию сейчас" : "Partie jetzt verlassen";
  GameStrings strings;
  // A title key left out of this list keeps the value GameStrings starts with, so the fit test
  // would not see it at full length.
  for (std::string* text :
       {&strings.QuitApplicationPopupTitle, &strings.AbandonGamePopupTitle, &strings.RestartGamePopupTitle,
        &strings.StartNewGamePopupTitle, &strings.AutoCompletePopupTitle, &strings.SavedGamePopupTitle,
        &strings.ResetStatsPopupTitle, &strings.WarningPopupTitle, &strings.SendSuggestionPopupTitle}) {
    *text = title;
  }
  // Loading counts as a message here, because the loading layout shows it in its message text.
  for (std::string* text :
       {&strings.QuitApplicationPopupMessage, &strings.AbandonGamePopupMessage,
        &strings.RestartGamePopupMessage, &strings.StartNewGamePopupMessage,
        &strings.AutoCompletePopupMessage, &strings.SavedGamePopupMessage, &strings.ResetStatsPopupMessage,
        &strings.NoMoreTipsPopupMessage, &strings.NoMoreMovementsLeftMagicWandPopupMessage,
        &strings.NoMoreMovementsToUndoPopupMessage, &strings.Loading, &strings.SendSuggestionPopupMessage}) {
    *text = message;
  }
  for (std::string* text :
       {&strings.AbandonGamePopupConfirmButton, &strings.AbandonGamePopupDenyButton, &strings.Yes,
        &strings.No, &strings.Ok, &strings.Cancel, &strings.SendSuggestionPopupYes}) {
    *text = button;
  }
  strings.GameSeedPopupMessage = cyrillic ? "Номер раздачи для отладки" : "Spielnummer zur Fehlersuche";
  // Replaces the long title the first loop gave this key. The debug form shows the same key as the
  // label of its auto-complete control, so the text has to suit both places.
  strings.AutoCompletePopupTitle = cyrillic ? "Всегда доигрывать автоматически" : "Immer automatisch beenden";
  strings.SendSuggestionPopupEmailPlaceHolder =
      cyrillic ? "Ваш адрес электронной почты" : "Deine E-Mail-Adresse";
  strings.SendSuggestionPopupSuggestionPlaceHolder = cyrillic ? "Ваше предложение" : "Dein Vorschlag";
  return strings;
}

}  // namespace game::testing
