// Form descriptions: the reader creates the tree, binds members by name, and fails
// loudly on what it does not know.
#include "platform/core/Format.h"
#include "platform/db/MemTable.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Editors.h"
#include "platform/ui/FormReader.h"
#include <gtest/gtest.h>

namespace {
// Builds forms from description text and checks either the resulting component tree or the error
// the reader throws. A TFormBuilder does its reading in its constructor, against a form that
// already exists and whose class must be the one named on the description's first line.
// BIND_MEMBER and Bind then hand the components to typed pointers by name. Data sources and
// inherited components that a description refers to must therefore exist, with their Name set,
// before the builder is constructed. Failing descriptions get a form of their own, so components
// left from one reading cannot collide with the next.
class TF_Descrita : public TForm {
    NF_CLASS(TF_Descrita, TForm)
public:
    using TForm::TForm;
};

// The three edits are written in the order C, A, B, lie from left to right as A, B, C, and have
// the tab order C, B, A, so a reader that used the wrong order would show. In the caption, #231
// and #227 are the character codes of ç and ã, and the + joins two pieces: 'Descri' ç ã 'o ' and
// 'lida' give "Descrição lida". The remark line inside the text has to be skipped.
const char* const kDescricaoLeitor = R"(object F_Descrita: TF_Descrita
  Caption = 'Descri'#231#227'o ' + 'lida'
  Width = 400
  Height = 300
  // the panel at the top, with its controls in a tab order of their own
  object pnlTop: TPanel
    Align = alTop
    Height = 60
    object edtC: TEdit
      Left = 200
      TabOrder = 0
    end
    object edtA: TEdit
      Left = 8
      TabOrder = 2
    end
    object edtB: TDBEdit
      Left = 100
      TabOrder = 1
      DataSource = DS_Dados
      DataField = 'NOME'
      Font.Style = [fsBold, fsItalic]
      Font.Color = clNavy
    end
  end
  object rgTipo: TRadioGroup
    Top = 70
    Items.Strings = (
      'Todos'
      'Abertos')
    ItemIndex = 1
  end
  object redtLog: TRichEdit
    Align = alClient
    ReadOnly = True
  end
end
)";

// Both texts are plain pointers to string literals, which outlive the tests. They are converted
// with fromLatin1, so they must stay within that character set.
struct FormReaderCaso {
    const char* descricao;
    const char* mensagem; // part of the error
};
} // namespace

TEST(FormReader, CreatesTheTreeBindsMembersAndTakesTheTabOrder)
{
    // Declared before the form so that it is destroyed after it: the data source owned by f points
    // at this table.
    TMemTable dados;
    dados.FieldDefs.Add(QStringLiteral("NOME"), ftString, 20);
    dados.CreateDataSet();
    dados.AppendRecord({Variant(QStringLiteral("Carga Norte"))});
    TF_Descrita f;
    auto* ds = new TDataSource(&f); // made by the unit before the description is read
    // This name is what the line DataSource = DS_Dados is resolved by.
    ds->Name(QStringLiteral("DS_Dados"));
    ds->DataSet(&dados);
    TPanel* pnlTop = nullptr;
    TEdit *edtA = nullptr, *edtC = nullptr;
    TDBEdit* edtB = nullptr;
    TRadioGroup* rgTipo = nullptr;
    TRichEdit* redtLog = nullptr;
    // The file name is not opened; it only serves as the prefix of error messages, as in
    // "teste.dfm:2:".
    TFormBuilder b(f, QString::fromLatin1(kDescricaoLeitor), QStringLiteral("teste.dfm"));
    // BIND_MEMBER uses the variable's own name as the component name, so these locals must be
    // spelled exactly as in the description. It returns the builder, which allows the chain.
    b.BIND_MEMBER(pnlTop)
        .BIND_MEMBER(edtA)
        .BIND_MEMBER(edtB)
        .BIND_MEMBER(edtC)
        .BIND_MEMBER(rgTipo)
        .BIND_MEMBER(redtLog);
    EXPECT_EQ(f.Name(), QStringLiteral("F_Descrita"));
    EXPECT_EQ(f.Caption(), QStringLiteral("Descrição lida"));
    // Counts pnlTop, its three edits, rgTipo and redtLog. Neither the form itself nor DS_Dados,
    // which was made by hand, is among them.
    EXPECT_EQ(b.Created().size(), 6u);
    EXPECT_EQ(edtA->Parent(), pnlTop);
    EXPECT_EQ(pnlTop->Align(), alTop);
    EXPECT_EQ(edtB->Font().Style(), fsBold | fsItalic);
    EXPECT_EQ(edtB->Font().Color(), clNavy);
    EXPECT_EQ(edtB->DataSource(), ds);
    // The text comes from the table's only record, reached through the data source and the field
    // name that were read from the description.
    EXPECT_EQ(edtB->Text(), QStringLiteral("Carga Norte"));
    EXPECT_EQ(rgTipo->Items().Count(), 2);
    EXPECT_EQ(rgTipo->ItemIndex(), 1);
    EXPECT_TRUE(redtLog->ReadOnly());
    // The line TabOrder = 2 of edtA is read while only edtC and edtA have been described; edtB,
    // written last with 1, must still end up between them.
    std::vector<TWinControl*> ordem;
    pnlTop->GetTabOrderList(ordem);
    // Stops the test here if the count is wrong, since the lines below index the vector without a
    // check.
    ASSERT_EQ(ordem.size(), 3u);
    EXPECT_EQ(ordem[0], edtC);
    EXPECT_EQ(ordem[1], edtB);
    EXPECT_EQ(ordem[2], edtA);
}

// Runs faulty descriptions through the constructor first, then asks a correctly built form for
// members it cannot supply.
TEST(FormReader, UnknownClassPropertyValueOrMemberFailsWithTheName)
{
    const std::vector<FormReaderCaso> casos = {
        {"object F_Descrita: TF_Descrita\n  object x: TNaoExiste\n  end\nend\n", "teste.dfm:2: unknown class TNaoExiste (x)"},
        {"object F_Descrita: TF_Descrita\n  object p: TPanel\n    Cor = clRed\n  end\nend\n", "teste.dfm:3: p (TPanel) has no property Cor"},
        {"object F_Descrita: TF_Descrita\n  object p: TPanel\n    Align = alMeio\n  end\nend\n", "teste.dfm:3: unknown value 'alMeio'"},
        {"object F_Descrita: TF_Descrita\n  Width = 'largo'\nend\n", "teste.dfm:2: a whole number was expected"},
        {"object F_Outra: TF_Outra\nend\n", "the description is of TF_Outra"},
        {"object F_Descrita: TF_Descrita\n  object e: TDBEdit\n    DataSource = DS_Nenhum\n  end\nend\n", "no component DS_Nenhum"},
        {"object F_Descrita: TF_Descrita\n  object p: TPanel\n  end\n  object p: TPanel\n  end\nend\n", "teste.dfm:4: A component named p already exists"},
        {"object F_Descrita: TF_Descrita\n  Caption = 'aberto\nend\n", "teste.dfm:2: unterminated text"},
        {"object F_Descrita: TF_Descrita\n  object p: TPanel\nend\n", "a name was expected"},
    };
    for (const FormReaderCaso& c : casos) {
        TF_Descrita f;
        try {
            // The temporary is built and dropped within this statement, so the error has to come
            // out of the constructor; this includes the reference to DS_Nenhum, which is not left
            // for a later call.
            TFormBuilder(f, QString::fromLatin1(c.descricao), QStringLiteral("teste.dfm"));
            ADD_FAILURE() << "no error for: " << c.descricao;
        } catch (const EFormDescriptionError& e) {
            // Compares only a part of the message, so a case may leave out the position. The full
            // message is printed when the match fails.
            EXPECT_TRUE(e.Message().contains(QString::fromLatin1(c.mensagem))) << e.Message().toStdString();
        }
    }
    TF_Descrita f;
    TFormBuilder b(f, QStringLiteral("object F_Descrita: TF_Descrita\n  object p: TPanel\n  end\nend\n"), QStringLiteral("teste.dfm"));
    TPanel* p = nullptr;
    TLabel* semComponente = nullptr;
    TEdit* outraClasse = nullptr;
    // Binding with the right class works, which shows that the second refusal below is due to the
    // pointer's type and not to a missing component.
    b.BIND_MEMBER(p);
    // The type of the pointer is part of the check: no component is called lblTitulo, and p exists
    // but is a TPanel, not a TEdit. Both throw instead of leaving a null pointer to be found
    // later.
    EXPECT_THROW(b.Bind(QStringLiteral("lblTitulo"), semComponente), EFormDescriptionError);
    EXPECT_THROW(b.Bind(QStringLiteral("p"), outraClasse), EFormDescriptionError);
}

TEST(FormReader, InheritedComponentsAreChangedNotCreated)
{
    TF_Descrita f;
    auto* herdado = new TPanel(&f);
    herdado->Name(QStringLiteral("Panel_ToolBar"));
    herdado->Parent(&f);
    // The keyword inherited looks up an existing component by name and applies the properties to
    // it, so the height reaches the panel made above and Created stays empty.
    TFormBuilder b(f, QStringLiteral("inherited F_Descrita: TF_Descrita\n  inherited Panel_ToolBar: TPanel\n    Height = 33\n  end\nend\n"),
                   QStringLiteral("teste.dfm"));
    EXPECT_EQ(herdado->Height(), 33);
    EXPECT_TRUE(b.Created().empty());
    TF_Descrita g;
    // The form g has no component called Nada, and inherited does not fall back to creating one.
    EXPECT_THROW(TFormBuilder(g, QStringLiteral("object F_Descrita: TF_Descrita\n  inherited Nada: TPanel\n  end\nend\n"),
                              QStringLiteral("teste.dfm")),
                 EFormDescriptionError);
}

TEST(FormReader, GridColumnsComeFromTheCollectionAndAnUnknownItemPropertyFails)
{
    TF_Descrita f;
    // The adjacent literals join into one text with two items. #243 is ó, which gives the title
    // "Código".
    TFormBuilder b(f, QStringLiteral("object F_Descrita: TF_Descrita\n  object grd: TDBGrid\n    Columns = <\n      item\n"
                                     "        FieldName = 'CODIGO'\n        Title.Caption = 'C'#243'digo'\n        Width = 70\n      end\n"
                                     "      item\n        FieldName = 'NOME'\n        PickList.Strings = (\n          'Especial'\n          'Troca')\n"
                                     "      end>\n  end\nend\n"),
                   QStringLiteral("teste.dfm"));
    TDBGrid* grd = nullptr;
    b.BIND_MEMBER(grd);
    ASSERT_EQ(grd->Columns.Count(), 2);
    EXPECT_EQ(grd->Columns[0]->FieldName(), QStringLiteral("CODIGO"));
    EXPECT_EQ(grd->Columns[0]->Title.Caption, QStringLiteral("Código"));
    EXPECT_EQ(grd->Columns[0]->Width(), 70);
    EXPECT_EQ(grd->Columns[1]->FieldName(), QStringLiteral("NOME"));
    // The pick list was given for the second column only; an entry here would mean that the
    // columns share a list.
    EXPECT_EQ(grd->Columns[0]->PickList.Count(), 0);
    ASSERT_EQ(grd->Columns[1]->PickList.Count(), 2);
    EXPECT_EQ(grd->Columns[1]->PickList[1], QStringLiteral("Troca"));
    // A list view's columns come from its collection the same way.
    TF_Descrita h;
    TFormBuilder lb(h, QStringLiteral("object F_Descrita: TF_Descrita\n  object lv: TListView\n    Columns = <\n      item\n"
                                      "        Caption = 'Arquivo'\n        Width = 400\n      end\n      item\n        Caption = 'Tamanho'\n      end>\n  end\nend\n"),
                    QStringLiteral("teste.dfm"));
    TListView* lv = nullptr;
    lb.BIND_MEMBER(lv);
    ASSERT_EQ(lv->ColumnCount(), 2);
    EXPECT_EQ(lv->Column(0).Caption, QStringLiteral("Arquivo"));
    EXPECT_EQ(lv->Column(0).Width, 400);
    EXPECT_EQ(lv->Column(1).Caption, QStringLiteral("Tamanho"));
    // The second item states no width, so this is the default of a list view column.
    EXPECT_EQ(lv->Column(1).Width, 50);
    TF_Descrita g;
    try {
        TFormBuilder(g, QStringLiteral("object F_Descrita: TF_Descrita\n  object grd: TDBGrid\n    Columns = <\n      item\n"
                                       "        Cor = clRed\n      end>\n  end\nend\n"),
                     QStringLiteral("teste.dfm"));
        ADD_FAILURE() << "no error";
    } catch (const EFormDescriptionError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("teste.dfm:5: a collection item has no property Cor"))) << e.Message().toStdString();
    }
}

// A cx radio group takes its columns and its items with their values under Properties;
// none is chosen until the user or the code picks one, and the value follows the choice.
TEST(FormReader, ACxRadioGroupsItemsCarryTheirValuesAndNoneIsChosenAtFirst)
{
    TF_Descrita f;
    // The first value is written as text and the second as a number; both forms must be accepted.
    TFormBuilder b(f, QStringLiteral("object F_Descrita: TF_Descrita\n  object rg: TcxRadioGroup\n    Caption = 'Tipo'\n"
                                     "    Properties.Columns = 2\n    Properties.Items = <\n      item\n        Caption = 'Guia'\n"
                                     "        Value = '0'\n      end\n      item\n        Caption = 'Certificado'\n        Value = 1\n      end>\n"
                                     "  end\nend\n"),
                   QStringLiteral("teste.dfm"));
    TcxRadioGroup* rg = nullptr;
    b.BIND_MEMBER(rg);
    ASSERT_EQ(rg->Items().Count(), 2);
    EXPECT_EQ(rg->Items()[1], QStringLiteral("Certificado"));
    EXPECT_EQ(rg->Columns(), 2);
    EXPECT_EQ(rg->ItemIndex(), -1);
    EXPECT_TRUE(rg->EditValue().IsNull());
    // Choosing by click sets the value from the item. The assignments below go the other way: "0"
    // finds the first item, while "9" matches none and clears the choice to -1.
    rg->ClickItem(1);
    EXPECT_EQ(rg->ItemIndex(), 1);
    EXPECT_EQ(rg->EditValue().ToInt(), 1);
    rg->EditValue(Variant(QStringLiteral("0")));
    EXPECT_EQ(rg->ItemIndex(), 0);
    rg->EditValue(Variant(QStringLiteral("9")));
    EXPECT_EQ(rg->ItemIndex(), -1);
    // A time edit in hours and minutes.
    TF_Descrita h;
    TFormBuilder tb(h, QStringLiteral("object F_Descrita: TF_Descrita\n  object te: TcxTimeEdit\n    Properties.TimeFormat = tfHourMin\n  end\nend\n"),
                    QStringLiteral("teste.dfm"));
    TcxTimeEdit* te = nullptr;
    tb.BIND_MEMBER(te);
    EXPECT_EQ(te->TimeFormat(), tfHourMin);
    te->Time(EncodeTime(14, 30, 0, 0));
    // In these format strings nn stands for minutes, because mm means the month.
    EXPECT_EQ(FormatDateTime(QStringLiteral("hh:nn"), te->Time()), QStringLiteral("14:30"));
    TF_Descrita g;
    // The item property is called Value, so Valor is unknown and the reading fails.
    EXPECT_THROW(TFormBuilder(g, QStringLiteral("object F_Descrita: TF_Descrita\n  object rg: TcxRadioGroup\n    Properties.Items = <\n"
                                                "      item\n        Valor = 1\n      end>\n  end\nend\n"),
                              QStringLiteral("teste.dfm")),
                 EFormDescriptionError);
}

TEST(FormReader, CxGridViewsHoldTheirColumnsAndLevelsShowTheirViews)
{
    TF_Descrita f;
    auto* ds = new TDataSource(&f);
    ds->Name(QStringLiteral("DS_Pedidos"));
    // Columns are nested in their view, and the view and the level in the grid. The second summary
    // item leaves out Kind and Format on purpose, to show the default kind.
    TFormBuilder b(f, QStringLiteral(R"(object F_Descrita: TF_Descrita
  object grd: TcxGrid
    Align = alClient
    object viewPedidos: TcxGridDBTableView
      DataController.DataSource = DS_Pedidos
      OptionsView.Footer = True
      object viewPedidosSELECIONA: TcxGridDBColumn
        DataBinding.FieldName = 'SELECIONA'
        PropertiesClassName = 'TcxCheckBoxProperties'
        Properties.ValueChecked = 1
        Properties.ValueUnchecked = 0
        Properties.ImmediatePost = True
        Options.Sorting = False
        Width = 24
      end
      object viewPedidosNOME: TcxGridDBColumn
        Caption = 'Raz'#227'o Social'
        DataBinding.FieldName = 'NOME'
        Options.Editing = False
        Visible = False
      end
      DataController.Summary.FooterSummaryItems = <
        item
          Kind = skCount
          Column = viewPedidosNOME
          Format = 'Total:,0'
        end
        item
          Column = viewPedidosSELECIONA
          FieldName = 'SELECIONA'
        end>
    end
    object grdLevel1: TcxGridLevel
      GridView = viewPedidos
    end
  end
end
)"),
                   QStringLiteral("teste.dfm"));
    TcxGrid* grd = nullptr;
    TcxGridDBTableView* view = nullptr;
    TcxGridColumn* nome = nullptr;
    // The last two use Bind with the name spelled out because the variables are named differently
    // from the components.
    b.BIND_MEMBER(grd).Bind(QStringLiteral("viewPedidos"), view).Bind(QStringLiteral("viewPedidosNOME"), nome);
    EXPECT_EQ(grd->MainView(), view);
    EXPECT_EQ(view->DataController.DataSource(), ds);
    EXPECT_TRUE(view->OptionsView.Footer);
    ASSERT_EQ(view->ColumnCount(), 2);
    // Columns are numbered in the order they are written, so 0 is SELECIONA and 1 is NOME.
    const TcxGridColumn* sel = view->Columns(0);
    EXPECT_EQ(sel->Properties.Kind, ceCheckBox);
    EXPECT_TRUE(sel->Properties.ImmediatePost);
    EXPECT_FALSE(sel->Options.Sorting);
    EXPECT_EQ(sel->Width(), 24);
    EXPECT_EQ(view->Columns(1), nome);
    EXPECT_EQ(nome->Caption(), QStringLiteral("Razão Social"));
    EXPECT_EQ(nome->DataBinding.FieldName, QStringLiteral("NOME"));
    EXPECT_FALSE(nome->Options.Editing);
    EXPECT_FALSE(nome->Visible());
    // The level has no pointer bound to it, but it can still be found by name through the form.
    EXPECT_NE(f.FindComponent(QStringLiteral("grdLevel1")), nullptr);
    ASSERT_EQ(view->DataController.Summary.Count(), 2);
    const TcxGridSummaryItem* total = view->DataController.Summary.FooterSummaryItems(0);
    // The column named in the item is resolved to the very object that was bound above, not kept
    // as text.
    EXPECT_EQ(total->Column, nome);
    EXPECT_EQ(total->Kind, skCount);
    EXPECT_EQ(total->Format, QStringLiteral("Total:,0"));
    const TcxGridSummaryItem* soma = view->DataController.Summary.FooterSummaryItems(1);
    EXPECT_EQ(soma->Column, sel);
    // No Kind was written for this item, so it is a sum.
    EXPECT_EQ(soma->Kind, skSum);
    EXPECT_EQ(soma->FieldName, QStringLiteral("SELECIONA"));

    const std::vector<FormReaderCaso> casos = {
        {"object F_Descrita: TF_Descrita\n  object c: TcxGridDBColumn\n  end\nend\n", "teste.dfm:2: grid column c outside a grid view"},
        {"object F_Descrita: TF_Descrita\n  object l: TcxGridLevel\n  end\nend\n", "teste.dfm:2: grid level l outside a grid"},
        {"object F_Descrita: TF_Descrita\n  object g: TcxGrid\n    object l: TcxGridLevel\n      GridView = vNenhuma\n    end\n  end\nend\n",
         "no component vNenhuma"},
        {"object F_Descrita: TF_Descrita\n  object g: TcxGrid\n    object v: TcxGridDBTableView\n      object c: TcxGridDBColumn\n"
         "        PropertiesClassName = 'TcxNada'\n      end\n    end\n  end\nend\n",
         "teste.dfm:5: unknown value 'TcxNada'"},
        {"object F_Descrita: TF_Descrita\n  object g: TcxGrid\n    object v: TcxGridDBTableView\n"
         "      DataController.Summary.FooterSummaryItems = <\n        item\n          Kind = skCount\n        end>\n    end\n  end\nend\n",
         "teste.dfm:4: a footer summary names no column"},
        {"object F_Descrita: TF_Descrita\n  object g: TcxGrid\n    object v: TcxGridDBTableView\n"
         "      DataController.Summary.FooterSummaryItems = <\n        item\n          Column = cNenhuma\n        end>\n    end\n  end\nend\n",
         "no component cNenhuma"},
    };
    for (const FormReaderCaso& c : casos) {
        TF_Descrita g;
        try {
            TFormBuilder(g, QString::fromLatin1(c.descricao), QStringLiteral("teste.dfm"));
            ADD_FAILURE() << "no error for: " << c.descricao;
        } catch (const EFormDescriptionError& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromLatin1(c.mensagem))) << e.Message().toStdString();
        }
    }
}
