/*
 * Checks which command-line arguments name a collection: the extension decides, in any letter
 * case, and each result is split into folder and base name.
 */
#include "shell/argomenticollezioni.h"

#include <gtest/gtest.h>

TEST(CollezioniDegliArgomenti, FilesOfACollectionInAnyCase)
{
    const auto collezioni =
        CollezioniDegliArgomenti({"/dati/Studio.QNC", "/dati/Nomi.qni", "/dati/a.qnm", "/x/y/Lessico.QnO",
                                  "/dati/Studio.qnr", "-Embedding", "/dati/.qnc", "documento.rtf"});
    // Four are kept; the .qnr file, the switch, the nameless .qnc and the .rtf are dropped, and
    // the folder keeps its slash.
    ASSERT_EQ(collezioni.size(), 4u);
    EXPECT_EQ(collezioni[0].cartella, "/dati/");
    EXPECT_EQ(collezioni[0].nome, "Studio");
    EXPECT_EQ(collezioni[1].nome, "Nomi");
    EXPECT_EQ(collezioni[2].nome, "a");
    EXPECT_EQ(collezioni[3].cartella, "/x/y/");
    EXPECT_EQ(collezioni[3].nome, "Lessico");
}
