#pragma once

// An X server of the benchmark's own (Xvfb), with a window manager when one is installed: the
// program measured runs on it as on a user's desktop, keys reach it through XTest, and the screen
// is read back through shared memory.

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

extern char** environ;

namespace bench {

using Orologio = std::chrono::steady_clock;

inline double MsDa(Orologio::time_point inizio)
{
    return std::chrono::duration<double, std::milli>(Orologio::now() - inizio).count();
}

inline void Pausa(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// The program `nome` as found on PATH; empty when it is not installed.
inline std::string Installato(const std::string& nome)
{
    const char* percorso = std::getenv("PATH");
    std::string cartelle = percorso ? percorso : "/usr/bin:/bin";
    size_t da = 0;
    while (da <= cartelle.size()) {
        const size_t a = std::min(cartelle.find(':', da), cartelle.size());
        const std::filesystem::path candidato = std::filesystem::path(cartelle.substr(da, a - da)) / nome;
        if (access(candidato.c_str(), X_OK) == 0)
            return candidato;
        da = a + 1;
    }
    return {};
}

// A child process; the destructor ends it (SIGTERM, then SIGKILL when it does not go) and reaps it.
// Its output goes to /dev/null; it inherits the descriptors not closed on exec.
class Processo {
public:
    Processo(const std::vector<std::string>& argomenti, const std::vector<std::string>& ambiente)
    {
        std::vector<std::string> variabili = ambiente;
        for (char** v = environ; *v; ++v) {
            const std::string voce = *v;
            const std::string nome = voce.substr(0, voce.find('=') + 1);
            if (std::none_of(ambiente.begin(), ambiente.end(),
                             [&](const std::string& a) { return a.rfind(nome, 0) == 0; }))
                variabili.push_back(voce);
        }
        std::vector<char*> argv, envp;
        for (const std::string& a : argomenti)
            argv.push_back(const_cast<char*>(a.c_str()));
        for (const std::string& v : variabili)
            envp.push_back(const_cast<char*>(v.c_str()));
        argv.push_back(nullptr);
        envp.push_back(nullptr);
        posix_spawn_file_actions_t azioni;
        posix_spawn_file_actions_init(&azioni);
        posix_spawn_file_actions_addopen(&azioni, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&azioni, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&azioni, 2, "/dev/null", O_WRONLY, 0);
        const int esito = posix_spawn(&pid_, argv[0], &azioni, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&azioni);
        if (esito != 0)
            throw std::runtime_error("cannot start " + argomenti[0]);
    }
    ~Processo() { Termina(); }
    Processo(const Processo&) = delete;
    Processo& operator=(const Processo&) = delete;

    void Termina()
    {
        if (pid_ <= 0)
            return;
        kill(pid_, SIGTERM);
        for (int i = 0; i < 100; ++i) {
            if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
                pid_ = -1;
                return;
            }
            Pausa(20);
        }
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    bool Vivo() const { return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0; }
    // The processor time the process has spent, all its threads, user and system, in ms; -1 once it
    // has ended.
    double CpuMs() const
    {
        std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
        std::string riga;
        if (pid_ <= 0 || !std::getline(stat, riga))
            return -1;
        // The fields after the name, which is in parentheses and may hold spaces: utime and stime
        // are the 12th and 13th of them.
        std::istringstream campi(riga.substr(riga.rfind(')') + 2));
        std::string campo;
        double utente = 0, sistema = 0;
        for (int i = 0; i < 11; ++i)
            campi >> campo;
        campi >> utente >> sistema;
        return (utente + sistema) * 1000.0 / double(sysconf(_SC_CLK_TCK));
    }
    // Waits until the process is idle (less than `sogliaMs` of processor time over each of
    // `calmaMs`), for up to `limiteMs`; the processor time spent then.
    double CpuFinoAQuiete(int calmaMs, double sogliaMs, int limiteMs) const
    {
        const Orologio::time_point inizio = Orologio::now();
        double prima = CpuMs();
        for (;;) {
            Pausa(calmaMs);
            const double ora = CpuMs();
            if (ora < 0 || ora - prima < sogliaMs || MsDa(inizio) >= limiteMs)
                return ora;
            prima = ora;
        }
    }

private:
    pid_t pid_ = -1;
};

// A rectangle of the screen.
struct Rettangolo {
    int x = 0, y = 0, larghezza = 0, altezza = 0;
    bool Vuoto() const { return larghezza <= 0 || altezza <= 0; }
};

// A copy of the screen, one 32-bit pixel each.
struct Immagine {
    int larghezza = 0, altezza = 0;
    std::vector<uint32_t> pixel;
    uint32_t At(int x, int y) const { return pixel[size_t(y) * size_t(larghezza) + size_t(x)]; }
};

inline bool Diversi(uint32_t a, uint32_t b)
{
    return ((a ^ b) & 0xFFFFFF) != 0;
}

// Where two screens differ, as one rectangle; empty when they are the same.
inline Rettangolo Differenza(const Immagine& a, const Immagine& b)
{
    int x0 = a.larghezza, y0 = a.altezza, x1 = -1, y1 = -1;
    for (int y = 0; y < a.altezza; ++y)
        for (int x = 0; x < a.larghezza; ++x)
            if (Diversi(a.At(x, y), b.At(x, y))) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    if (x1 < 0)
        return {};
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// Where a window that opened shows, given the screens before and after: the tallest run of rows
// in which the two differ, as wide as its differences. A window is one such run, from its caption
// to its lower edge; what changes beside it at the same time (the program's caption, a toolbar, the
// status bar) lies in shorter runs of its own and is left out.
inline Rettangolo FinestraComparsa(const Immagine& prima, const Immagine& dopo)
{
    std::vector<bool> cambiata(size_t(prima.altezza));
    for (int y = 0; y < prima.altezza; ++y)
        for (int x = 0; x < prima.larghezza && !cambiata[size_t(y)]; ++x)
            cambiata[size_t(y)] = Diversi(prima.At(x, y), dopo.At(x, y));
    int inizio = 0, altezza = 0;
    for (int y = 0; y < prima.altezza;) {
        if (!cambiata[size_t(y)]) {
            ++y;
            continue;
        }
        const int da = y;
        while (y < prima.altezza && cambiata[size_t(y)])
            ++y;
        if (y - da > altezza)
            inizio = da, altezza = y - da;
    }
    if (altezza == 0)
        return {};
    int x0 = prima.larghezza, x1 = -1;
    for (int y = inizio; y < inizio + altezza; ++y)
        for (int x = 0; x < prima.larghezza; ++x)
            if (Diversi(prima.At(x, y), dopo.At(x, y)))
                x0 = std::min(x0, x), x1 = std::max(x1, x);
    return {x0, inizio, x1 - x0 + 1, altezza};
}

// A picture of part of the screen read through shared memory with the X server: no pixel goes
// through the connection, so polling a place often keeps the server free for the program drawing.
class RitaglioCondiviso {
public:
    RitaglioCondiviso(::Display* dpy, int larghezza, int altezza) : dpy_(dpy)
    {
        Visual* visuale = DefaultVisual(dpy_, DefaultScreen(dpy_));
        immagine_ =
            XShmCreateImage(dpy_, visuale, 24, ZPixmap, nullptr, &memoria_, unsigned(larghezza), unsigned(altezza));
        if (!immagine_ || immagine_->bits_per_pixel != 32 || immagine_->bytes_per_line != larghezza * 4)
            throw std::runtime_error("no 32-bit screen image");
        memoria_.shmid = shmget(IPC_PRIVATE, size_t(immagine_->bytes_per_line) * size_t(altezza), IPC_CREAT | 0600);
        memoria_.shmaddr = immagine_->data = static_cast<char*>(shmat(memoria_.shmid, nullptr, 0));
        memoria_.readOnly = False;
        XShmAttach(dpy_, &memoria_);
        XSync(dpy_, False);
        // Gone with the last of the two that hold it, whatever way the benchmark ends.
        shmctl(memoria_.shmid, IPC_RMID, nullptr);
    }
    ~RitaglioCondiviso()
    {
        XShmDetach(dpy_, &memoria_);
        XDestroyImage(immagine_);
        shmdt(memoria_.shmaddr);
    }
    RitaglioCondiviso(const RitaglioCondiviso&) = delete;
    RitaglioCondiviso& operator=(const RitaglioCondiviso&) = delete;

    // The pixels at (x, y) of the screen, a row after the other; valid until the next reading.
    const uint32_t* Leggi(int x, int y)
    {
        XShmGetImage(dpy_, DefaultRootWindow(dpy_), immagine_, x, y, AllPlanes);
        return reinterpret_cast<const uint32_t*>(immagine_->data);
    }

private:
    ::Display* dpy_;
    XImage* immagine_ = nullptr;
    XShmSegmentInfo memoria_{};
};

class SchermoX {
public:
    static constexpr int Larghezza = 1024;
    static constexpr int Altezza = 768;

    // Starts the server and, when one is installed, a window manager.
    SchermoX()
    {
        int canale[2];
        if (pipe(canale) != 0)
            throw std::runtime_error("pipe");
        // The server writes the number of the display it took: no guess that could meet another's.
        server_.emplace_back(std::make_unique<Processo>(
            std::vector<std::string>{Installato("Xvfb"), "-displayfd", std::to_string(canale[1]), "-screen", "0",
                                     std::to_string(Larghezza) + "x" + std::to_string(Altezza) + "x24", "-nolisten",
                                     "tcp", "-noreset"},
            std::vector<std::string>{}));
        close(canale[1]);
        pollfd attesa{canale[0], POLLIN, 0};
        char numero[16] = {};
        if (poll(&attesa, 1, 20000) <= 0 || read(canale[0], numero, sizeof numero - 1) <= 0) {
            close(canale[0]);
            throw std::runtime_error("Xvfb did not start");
        }
        close(canale[0]);
        display_ = ":" + std::to_string(std::atoi(numero));
        dpy_ = XOpenDisplay(display_.c_str());
        if (!dpy_)
            throw std::runtime_error("cannot open " + display_);
        int evento, errore, maggiore, minore;
        if (!XTestQueryExtension(dpy_, &evento, &errore, &maggiore, &minore) || !XShmQueryExtension(dpy_))
            throw std::runtime_error("the X server lacks XTest or MIT-SHM");
        schermo_ = std::make_unique<RitaglioCondiviso>(dpy_, Larghezza, Altezza);
        for (const char* gestore : {"openbox", "xfwm4"}) {
            const std::string programma = Installato(gestore);
            if (programma.empty())
                continue;
            gestore_ = gestore;
            server_.emplace_back(std::make_unique<Processo>(std::vector<std::string>{programma},
                                                            std::vector<std::string>{"DISPLAY=" + display_}));
            AttendiGestore();
            break;
        }
    }

    ~SchermoX()
    {
        schermo_.reset();
        if (dpy_)
            XCloseDisplay(dpy_);
        // The window manager goes before its server.
        while (!server_.empty())
            server_.pop_back();
    }

    SchermoX(const SchermoX&) = delete;
    SchermoX& operator=(const SchermoX&) = delete;

    const std::string& NomeDisplay() const { return display_; }
    const std::string& GestoreFinestre() const { return gestore_; }

    // A key pressed and let go, with Shift (ShiftMask) or Ctrl (ControlMask) held when asked.
    void Tasto(KeySym simbolo, unsigned modificatori = 0)
    {
        const KeyCode codice = XKeysymToKeycode(dpy_, simbolo);
        if (XkbKeycodeToKeysym(dpy_, codice, 0, 0) != simbolo)
            modificatori |= ShiftMask;
        const std::pair<unsigned, KeySym> tenuti[] = {{ControlMask, XK_Control_L}, {ShiftMask, XK_Shift_L}};
        for (auto [maschera, tasto] : tenuti)
            if (modificatori & maschera)
                XTestFakeKeyEvent(dpy_, XKeysymToKeycode(dpy_, tasto), True, 0);
        XTestFakeKeyEvent(dpy_, codice, True, 0);
        XTestFakeKeyEvent(dpy_, codice, False, 0);
        for (auto [maschera, tasto] : tenuti)
            if (modificatori & maschera)
                XTestFakeKeyEvent(dpy_, XKeysymToKeycode(dpy_, tasto), False, 0);
        XSync(dpy_, False);
    }

    // Printable ASCII, a key at a time, as typed.
    void Scrivi(const std::string& testo)
    {
        for (const char c : testo) {
            Tasto(static_cast<KeySym>(static_cast<unsigned char>(c)));
            Pausa(15);
        }
    }

    // The screen as it is now.
    Immagine Copia()
    {
        const uint32_t* p = schermo_->Leggi(0, 0);
        return {Larghezza, Altezza, std::vector<uint32_t>(p, p + size_t(Larghezza) * Altezza)};
    }

    // Waits until the screen has not changed for `calmaMs`, at most `limiteMs`; the screen then. A
    // caret that blinks is no change.
    Immagine Quiete(int calmaMs, int limiteMs)
    {
        constexpr size_t Cursore = 64;
        const Orologio::time_point inizio = Orologio::now();
        Immagine ultima = Copia();
        Orologio::time_point cambiata = Orologio::now();
        while (MsDa(inizio) < limiteMs && MsDa(cambiata) < calmaMs) {
            Pausa(20);
            Immagine ora = Copia();
            size_t diversi = 0;
            for (size_t i = 0; i < ora.pixel.size() && diversi <= Cursore; ++i)
                diversi += Diversi(ora.pixel[i], ultima.pixel[i]);
            ultima = std::move(ora);
            if (diversi > Cursore)
                cambiata = Orologio::now();
        }
        return ultima;
    }

    // The share of the pixels of `dove` that are as in `atteso`, read into `ritaglio` (of the size
    // of `dove`) from the screen as it is now.
    static double Somiglianza(RitaglioCondiviso& ritaglio, const Immagine& atteso, const Rettangolo& dove)
    {
        const uint32_t* p = ritaglio.Leggi(dove.x, dove.y);
        size_t uguali = 0;
        for (int y = 0; y < dove.altezza; ++y)
            for (int x = 0; x < dove.larghezza; ++x)
                uguali += !Diversi(*p++, atteso.At(dove.x + x, dove.y + y));
        return double(uguali) / (double(dove.larghezza) * dove.altezza);
    }

    // A picture the size of `dove`, for Attendi: made before the clock starts.
    std::unique_ptr<RitaglioCondiviso> Ritaglio(const Rettangolo& dove)
    {
        if (dove.Vuoto())
            throw std::runtime_error("nothing to watch on the screen");
        return std::make_unique<RitaglioCondiviso>(dpy_, dove.larghezza, dove.altezza);
    }

    // Polls the screen until `dove` looks as in `atteso` (at least `soglia` of its pixels), at most
    // `limiteMs`; the milliseconds from `inizio`, or -1 when it never did.
    static double Attendi(RitaglioCondiviso& ritaglio, const Immagine& atteso, const Rettangolo& dove, double soglia,
                          Orologio::time_point inizio, int limiteMs)
    {
        while (MsDa(inizio) < limiteMs) {
            if (Somiglianza(ritaglio, atteso, dove) >= soglia)
                return MsDa(inizio);
            Pausa(1);
        }
        return -1;
    }

private:
    // A window manager that runs has put its check window on the root.
    void AttendiGestore()
    {
        const Atom controllo = XInternAtom(dpy_, "_NET_SUPPORTING_WM_CHECK", False);
        for (int i = 0; i < 250; ++i) {
            Atom tipo;
            int formato;
            unsigned long elementi, resto;
            unsigned char* dati = nullptr;
            const bool trovato =
                XGetWindowProperty(dpy_, DefaultRootWindow(dpy_), controllo, 0, 1, False, AnyPropertyType, &tipo,
                                   &formato, &elementi, &resto, &dati) == Success &&
                elementi > 0;
            if (dati)
                XFree(dati);
            if (trovato)
                return;
            Pausa(20);
        }
    }

    std::vector<std::unique_ptr<Processo>> server_;
    std::string display_;
    std::string gestore_;
    ::Display* dpy_ = nullptr;
    std::unique_ptr<RitaglioCondiviso> schermo_;
};

}  // namespace bench
