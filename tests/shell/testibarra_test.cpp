/*
 * Checks the toolbar hint texts derived from dialog field labels and from "short|long" hint
 * strings.
 */
#include "app/suggerimento.h"
#include "shell/testibarra.h"

#include <gtest/gtest.h>

TEST(TestiBarra, FontNameHintFromTheFieldLabel)
{
    // The hint is the word holding the '&', capitalised; with no '&' the whole label less its
    // colon is used.
    EXPECT_EQ(SuggerimentoFontTipo("Nome del &carattere:"), "Carattere");
    EXPECT_EQ(SuggerimentoFontTipo("&font:"), "Font");
    EXPECT_EQ(SuggerimentoFontTipo("&Nome del carattere:"), "Nome");
    EXPECT_EQ(SuggerimentoFontTipo("font name:"), "Font name");
    EXPECT_EQ(SuggerimentoFontTipo(""), "");
}

TEST(TestiBarra, SizeAndPickerHints)
{
    EXPECT_EQ(SuggerimentoFontDim("&Size:"), "Size");
    EXPECT_EQ(SuggerimentoFontDim(""), "");
    // A trailing "..." is dropped but two dots stay, and "&&" becomes a literal '&'.
    EXPECT_EQ(SuggerimentoAutoRif("Choose a &reference..."), "Choose a reference");
    EXPECT_EQ(SuggerimentoAutoRif("Choose a &reference.."), "Choose a reference..");
    EXPECT_EQ(SenzaAcceleratori("Save && &exit"), "Save & exit");
}

TEST(TestiBarra, HintsSplitAtTheFirstBar)
{
    EXPECT_EQ(SuggerimentoBreve("New|Creates a document"), "New");
    EXPECT_EQ(SuggerimentoLungo("New|Creates a document"), "Creates a document");
    EXPECT_EQ(SuggerimentoBreve("Whole"), "Whole");
    EXPECT_EQ(SuggerimentoLungo("Whole"), "Whole");
    // Only the first '|' splits; a text without one serves as both hints.
    EXPECT_EQ(SuggerimentoLungo("a|b|c"), "b|c");
}
