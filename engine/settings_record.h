/*
 * Names fixed slices of one long text, so a setting is reached by a compile-time position and
 * width instead of a lookup. The overloads taking a SettingField unpack that pair and pass it to
 * the positional functions, which do the reading and writing. Values travel as text, so a caller
 * compares or converts them itself. The slices do not overlap, and a new field has to fit into an
 * unassigned stretch without touching its neighbours. A reset blanks the record, so it belongs
 * before the first value is stored.
 */
#pragma once
// The in-memory settings record: fixed-position text fields holding every preference and a few
// values of the running game.

#include <string>

// A slice covers pos up to pos + width - 1. Back_Card, for example, covers 21 to 23, so Card can
// start at 24.
struct SettingField {
    int pos;
    int width;
};

// The fields by name; positions are 1-based, as the record is addressed.
namespace Setting {
// Start-up stores "DATA/CFG.DAT" here, 12 of the 20 characters.
inline constexpr SettingField SettingsFileName{1, 20};
inline constexpr SettingField Back_Card{21, 3};
inline constexpr SettingField Card{24, 3};
inline constexpr SettingField Background_def{27, 1};
inline constexpr SettingField Background_Col{28, 15};
inline constexpr SettingField Background_bmp{43, 4};
inline constexpr SettingField Background_Fixed_Col{47, 15};
inline constexpr SettingField Game{62, 4};
inline constexpr SettingField Show_Time{66, 1};
// The stock deal skips its animation only for "N", so a blank value animates. This differs from
// isSettingOn, where a blank counts as off.
inline constexpr SettingField Cards_Animate{67, 1};
inline constexpr SettingField Language{68, 6};
inline constexpr SettingField Speed_Move_Card{74, 2};
inline constexpr SettingField StatusBar{76, 1};
inline constexpr SettingField UserDefault{77, 30};
// UserDefault ends at 106, so 107 to 111 belong to no field in this table.
inline constexpr SettingField Spare1{112, 4};
inline constexpr SettingField Spare2{116, 4};
inline constexpr SettingField ScoringMode{120, 2};
inline constexpr SettingField Score{122, 6};
inline constexpr SettingField Card_Size{128, 1};
inline constexpr SettingField SavedCard{129, 3};
inline constexpr SettingField SavedBackCard{132, 3};
inline constexpr SettingField Fade_Background{135, 1};
inline constexpr SettingField Show_Score{136, 1};
inline constexpr SettingField Undo_Enabled{137, 1};
// Positions 138 to 140 before this field are unassigned; moving the sound switches down to close
// the gap would change where their values are read.
inline constexpr SettingField Sounds_Enabled{141, 1};
inline constexpr SettingField Sounds_About{142, 1};
inline constexpr SettingField Sounds_Autoplay{143, 1};
inline constexpr SettingField Sounds_GameWon{144, 1};
inline constexpr SettingField Sounds_NewGame{145, 1};
inline constexpr SettingField Sounds_Redo{146, 1};
inline constexpr SettingField Sounds_Restart{147, 1};
inline constexpr SettingField Sounds_Splash{148, 1};
inline constexpr SettingField Sounds_Shuffle{149, 1};
inline constexpr SettingField Sounds_Undo{151, 1};
inline constexpr SettingField Random_Background{152, 1};
// Fifteen characters, 153 to 167; the next field starts at 171.
inline constexpr SettingField DealNumber{153, 15};
inline constexpr SettingField Sounds_HiScores{171, 1};
inline constexpr SettingField Cursor{172, 2};
inline constexpr SettingField Sounds_NewHiScores{174, 1};
inline constexpr SettingField Sounds_Pairing{175, 1};
inline constexpr SettingField Sounds_Stock{176, 1};
inline constexpr SettingField Sounds_Tableau{177, 1};
inline constexpr SettingField Cards_Shadowed{178, 1};
inline constexpr SettingField Piles_TT{179, 1};
inline constexpr SettingField Sounds_FaceUp{180, 1};
inline constexpr SettingField Sounds_CardDown{181, 1};
inline constexpr SettingField Sounds_CardUp{182, 1};
inline constexpr SettingField Sounds_Redeal{183, 1};
inline constexpr SettingField Sounds_Foundation{184, 1};
inline constexpr SettingField ConfirmQuitGame{185, 1};
inline constexpr SettingField ConfirmEnterHiScores{186, 1};
inline constexpr SettingField Random_Card{187, 1};
inline constexpr SettingField Random_Deck{188, 1};
// Covers 189 to 238, directly up to Automatic_FaceUp at 239.
inline constexpr SettingField Game_name{189, 50};
inline constexpr SettingField Automatic_FaceUp{239, 1};
inline constexpr SettingField SavedCardSize{240, 1};
inline constexpr SettingField Deal_Animation{241, 1};
inline constexpr SettingField Redeal_Animation{242, 1};
inline constexpr SettingField VertScrollBar{243, 1};
inline constexpr SettingField Show_ToolTips{244, 1};
inline constexpr SettingField ShowPilesSize{245, 1};
inline constexpr SettingField Customized_Background{246, 1};
inline constexpr SettingField RightClick_To_Foundations{247, 1};
inline constexpr SettingField RightClick_To_Tableaus{248, 1};
inline constexpr SettingField DoubleClick_To_Foundations{249, 1};
inline constexpr SettingField DoubleClick_To_Tableaus{251, 1};
inline constexpr SettingField Sounds_Redeal_Without_Animation{252, 1};
inline constexpr SettingField Show_Main_Popup_Menu{253, 1};
inline constexpr SettingField LowMemoryWarning{254, 1};
// Lies far behind the other fields, at 501 to 700, which leaves room for a long path.
inline constexpr SettingField ProgramDir{501, 200};
} // namespace Setting

std::string fnGetSetting(int pos, int width);
void fnSetSetting(int pos, int width, const std::string& value);
// Taking the width from the same constant as the position keeps a caller from pairing one field's
// start with another's length.
inline std::string fnGetSetting(SettingField field) {
    return fnGetSetting(field.pos, field.width);
}
inline void fnSetSetting(SettingField field, const std::string& value) {
    fnSetSetting(field.pos, field.width, value);
}
// A yes/no setting counts as on only when it is exactly "Y".
inline bool isSettingOn(SettingField field) {
    // The comparison is exact, so a blank, "N" or lower-case "y" all count as off.
    return fnGetSetting(field) == "Y";
}

// All three record texts back to blanks.
void fnResetSettingsRecord();
void fnClearSpareSettingFields();

// The program folder (with its trailing "/") and the settings file's full path.
std::string programDir();
// The switch repair and the start counter open their INI file by this path.
std::string settingsFilePath();
