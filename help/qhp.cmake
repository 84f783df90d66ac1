# Writes the help project of one language: copies the pages of SORGENTE into DESTINAZIONE and
# writes there quorel.qhp, whose contents list the pages in the order of PAGINE under the first
# one, each by its <title>, and whose keyword index takes each page's
# <meta name="keywords" content="one; two; ..."> words.
string(REPLACE "," ";" PAGINE "${PAGINE}")
file(REMOVE_RECURSE "${DESTINAZIONE}")
file(GLOB sorgenti "${SORGENTE}/*")
file(COPY ${sorgenti} DESTINATION "${DESTINAZIONE}")

# The members of the automation objects, from their D-Bus interfaces: a page's
# "<!--members Member|Arguments|Result-->" becomes one table per object with those headings.
function(tabella_membri intestazioni uscita)
  string(REPLACE "|" ";" titoli "${intestazioni}")
  list(GET titoli 0 tMembro)
  list(GET titoli 1 tArgomenti)
  list(GET titoli 2 tRisultato)
  set(tipi_i Long)
  set(tipi_s String)
  set(tipi_b Boolean)
  set(tipi_d Double)
  set(tipi_o "Object path")
  set(html "")
  foreach(oggetto QuorelTesto Visualizza Editor RTF)
    file(READ "${TIPI}/Quorel.I${oggetto}.xml" xml)
    string(REPLACE ";" "," xml "${xml}")
    string(REPLACE "</method>" ";" blocchi "${xml}")
    string(APPEND html "<h3 id=\"${oggetto}\">${oggetto} (Quorel.I${oggetto})</h3>\n<table border=\"1\" cellpadding=\"3\">\n"
      "<tr><th>${tMembro}</th><th>${tArgomenti}</th><th>${tRisultato}</th></tr>\n")
    foreach(blocco IN LISTS blocchi)
      if(NOT blocco MATCHES "<method name=\"([^\"]*)\"")
        continue()
      endif()
      set(nome "${CMAKE_MATCH_1}")
      set(entrate "")
      set(risultato "")
      string(REGEX MATCHALL "<arg name=\"[^\"]*\" type=\"[^\"]*\" direction=\"(in|out)\"" argomenti "${blocco}")
      foreach(a IN LISTS argomenti)
        string(REGEX MATCH "name=\"([^\"]*)\" type=\"([^\"]*)\" direction=\"([a-z]*)\"" _ "${a}")
        set(tipo "${tipi_${CMAKE_MATCH_2}}")
        if(tipo STREQUAL "")
          set(tipo "${CMAKE_MATCH_2}")
        endif()
        if(CMAKE_MATCH_3 STREQUAL "in")
          if(NOT entrate STREQUAL "")
            string(APPEND entrate ", ")
          endif()
          string(APPEND entrate "${CMAKE_MATCH_1} As ${tipo}")
        else()
          set(risultato "${tipo}")
        endif()
      endforeach()
      string(APPEND html "<tr><td><code>${nome}</code></td><td>${entrate}</td><td>${risultato}</td></tr>\n")
    endforeach()
    string(APPEND html "</table>\n")
  endforeach()
  set(${uscita} "${html}" PARENT_SCOPE)
endfunction()

file(GLOB pagine_html "${DESTINAZIONE}/*.html")
foreach(file IN LISTS pagine_html)
  file(READ "${file}" html)
  if(html MATCHES "<!--members ([^>]*)-->")
    tabella_membri("${CMAKE_MATCH_1}" tabelle)
    string(REGEX REPLACE "<!--members [^>]*-->" "${tabelle}" html "${html}")
    file(WRITE "${file}" "${html}")
  endif()
endforeach()

set(sezioni "")
set(parole "")
set(elenco "")
list(GET PAGINE 0 prima)
foreach(pagina IN LISTS PAGINE)
  set(file "${SORGENTE}/${pagina}.html")
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "The help in ${LINGUA} has no page ${pagina}.html")
  endif()
  file(READ "${file}" html)
  string(REGEX MATCH "<title>([^<]*)</title>" _ "${html}")
  set(titolo "${CMAKE_MATCH_1}")
  if(titolo STREQUAL "")
    message(FATAL_ERROR "${file} has no title")
  endif()
  if(NOT pagina STREQUAL prima)
    string(APPEND sezioni "        <section title=\"${titolo}\" ref=\"${pagina}.html\"/>\n")
  endif()
  string(REGEX MATCH "<meta name=\"keywords\" content=\"([^\"]*)\"" _ "${html}")
  string(REPLACE ";" "\\;" chiavi "${CMAKE_MATCH_1}")
  string(REPLACE "\\;" ";" chiavi "${chiavi}")
  foreach(chiave IN LISTS chiavi)
    string(STRIP "${chiave}" chiave)
    if(NOT chiave STREQUAL "")
      string(APPEND parole "      <keyword name=\"${chiave}\" ref=\"${pagina}.html\"/>\n")
    endif()
  endforeach()
endforeach()
file(GLOB tutti RELATIVE "${SORGENTE}" "${SORGENTE}/*")
foreach(f IN LISTS tutti)
  string(APPEND elenco "      <file>${f}</file>\n")
endforeach()
file(READ "${SORGENTE}/${prima}.html" html)
string(REGEX MATCH "<title>([^<]*)</title>" _ "${html}")
file(WRITE "${DESTINAZIONE}/quorel.qhp" "<?xml version=\"1.0\" encoding=\"UTF-8\"?>
<QtHelpProject version=\"1.0\">
  <namespace>org.quorel.help.${LINGUA}</namespace>
  <virtualFolder>doc</virtualFolder>
  <filterSection>
    <toc>
      <section title=\"${CMAKE_MATCH_1}\" ref=\"${prima}.html\">
${sezioni}      </section>
    </toc>
    <keywords>
${parole}    </keywords>
    <files>
${elenco}    </files>
  </filterSection>
</QtHelpProject>
")
