#pragma once

#include <QList>
#include <QWidget>
#include <type_traits>
#include <typeindex>

enum class Zamykanie { Ukryj, Zwolnij }; // what the window's close button does
enum class PowodZamkniecia { PrzyciskZamkniecia, ZKodu };

// What every window of the program shares: its load runs once after it is created, and its
// close button hides or unloads it.
class OknoBazowe : public QWidget {
    Q_OBJECT
  public:
    explicit OknoBazowe(QWidget* rodzic = nullptr);
    ~OknoBazowe() override;

    virtual void Form_Load() {}

    Zamykanie zamykanie() const { return zamykanie_; }
    void setZamykanie(Zamykanie z) { zamykanie_ = z; }

    // Unloads the window: the registry forgets it at once, so the next use makes a new one,
    // while the object itself goes only after the running handlers return.
    bool Zwolnij(PowodZamkniecia powod = PowodZamkniecia::ZKodu);

  protected:
    // Asked before the window closes or unloads; false keeps it as it is.
    virtual bool QueryUnload(PowodZamkniecia) { return true; }
    void closeEvent(QCloseEvent* zdarzenie) override;
    // Enter on a focused button presses it, as Space does.
    void keyPressEvent(QKeyEvent* zdarzenie) override;
    // Tab visits the controls in this order; controls left out keep their place after them.
    static void UstawKolejnoscTab(const QList<QWidget*>& kontrolki);

  private:
    void zwolnijBezPytania();

    Zamykanie zamykanie_ = Zamykanie::Zwolnij;
    bool zwalniane_ = false;
};

// One instance per window class, made and loaded on first use.
class RejestrOkien {
  public:
    // The window, created and loaded if it is not.
    template <class T> static T& Okno() {
        static_assert(std::is_base_of_v<OknoBazowe, T>);
        return static_cast<T&>(okno(typeid(T), [](void) -> OknoBazowe* { return new T; }));
    }
    // For a window whose controls another window reads before it is shown.
    template <class T> static T& Zaladuj() { return Okno<T>(); }
    // Shows the window beside the others, brought to the front.
    template <class T> static T& Pokaz() {
        T& w = Okno<T>();
        pokaz(w);
        return w;
    }
    template <class T> static void Ukryj() {
        if (OknoBazowe* w = znajdz(typeid(T))) w->hide();
    }
    // false when the window refused (QueryUnload).
    template <class T> static bool Zwolnij() {
        OknoBazowe* w = znajdz(typeid(T));
        return !w || w->Zwolnij();
    }
    template <class T> static bool CzyZaladowane() { return znajdz(typeid(T)) != nullptr; }

    // Destroys every window at once, without asking them: at the end of the program and of a test.
    static void ZwolnijWszystkie();

  private:
    friend class OknoBazowe;
    static OknoBazowe& okno(std::type_index typ, OknoBazowe* (*tworca)());
    static OknoBazowe* znajdz(std::type_index typ);
    static void pokaz(OknoBazowe& okno);
    static void zapomnij(const OknoBazowe* okno);
};
