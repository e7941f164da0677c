#pragma once

#include <QWidget>

#include <memory>
#include <vector>

/// Owns the five forms and ties them together. Needs the engine's records and a QApplication.
class TProgram {
public:
    /// Creates the forms and shows the main window.
    TProgram();

    /// Closes the main window, if the user has not, and destroys the forms.
    ~TProgram();

private:
    template <class Form, class... Arguments>
    void CreateForm(Form*& global, const Arguments&... arguments);

    std::vector<std::shared_ptr<QWidget>> forms;
};
