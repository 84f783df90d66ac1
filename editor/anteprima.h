#pragma once

#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QPrinter;
class QPrintPreviewWidget;
class QSpinBox;
class QTextDocument;

// The print preview of a document: its pages as they will print, with the margins of the
// settings, paged and zoomed from a toolbar whose texts are the program's own.
class TfAnteprima : public QWidget {
    Q_OBJECT

public:
    // `stampa` prints the document (the preview's print button).
    TfAnteprima(const QTextDocument& documento, std::unique_ptr<QPrinter> stampante, std::function<void()> stampa,
                QWidget* owner = nullptr);
    ~TfAnteprima() override;

    int Pagine() const;
    int PaginaAttuale() const;
    QPrintPreviewWidget& Vista() const { return *vista_; }

private:
    void AggiornaPagina();
    void Zoom(int verso);

    std::unique_ptr<QTextDocument> documento_;
    std::unique_ptr<QPrinter> stampante_;
    QPrintPreviewWidget* vista_;
    QLabel* etiPagina_;
    QLabel* etiZoom_;
    QSpinBox* sePasso_;
};
