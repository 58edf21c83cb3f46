object F_ProcessarContabilizacaoInconsistencia: TF_ProcessarContabilizacaoInconsistencia
  Caption = 'Inconsistências Contábeis'
  Position = poScreenCenter
  Left = 0
  Top = 0
  Width = 900
  Height = 480
  KeyPreview = True
  PopupMenu = PopupMenu3
  object ToolBar1: TPanel
    Align = alTop
    Height = 36
    object B_Imprime: TSpeedButton
      Left = 4
      Top = 4
      Width = 90
      Height = 28
      Caption = '&Imprime'
      Hint = 'Imprimir o relatório'
    end
    object B_Sair: TSpeedButton
      Left = 96
      Top = 4
      Width = 58
      Height = 28
      Caption = '&Sair'
      Hint = 'Fechar a tela'
      ShowHint = True
      Flat = True
      Layout = blGlyphTop
    end
  end
  object PopupMenu3: TPopupMenu
    object Sair1: TMenuItem
      Caption = '&Sair'
      ShortCut = 27
    end
  end
  object cxGrid1: TcxGrid
    Align = alClient
    object cxGrid1DBTableView1: TcxGridDBTableView
      DataController.DataSource = DS_Inconsistencia
      OptionsView.Footer = True
      object cxGrid1DBTableView1CODIGO_EMPRESA: TcxGridDBColumn
        Caption = 'Empresa'
        DataBinding.FieldName = 'CODIGO_EMPRESA'
        Width = 90
      end
      object cxGrid1DBTableView1DATA: TcxGridDBColumn
        Caption = 'Data'
        DataBinding.FieldName = 'DATA'
        Width = 90
      end
      object cxGrid1DBTableView1CHAVE: TcxGridDBColumn
        Caption = 'Chave'
        DataBinding.FieldName = 'CHAVE'
        Width = 90
      end
      object cxGrid1DBTableView1ESPECIE: TcxGridDBColumn
        Caption = 'Espécie'
        DataBinding.FieldName = 'ESPECIE'
        Width = 90
      end
      object cxGrid1DBTableView1DOCUMENTO: TcxGridDBColumn
        Caption = 'Documento'
        DataBinding.FieldName = 'DOCUMENTO'
        Width = 90
      end
      object cxGrid1DBTableView1DESCRICAO: TcxGridDBColumn
        Caption = 'Descrição'
        DataBinding.FieldName = 'DESCRICAO'
        Width = 380
      end
      DataController.Summary.FooterSummaryItems = <
        item
          Kind = skCount
          Column = cxGrid1DBTableView1CODIGO_EMPRESA
          Format = 'Total:,0'
        end>
    end
    object cxGrid1Level1: TcxGridLevel
      GridView = cxGrid1DBTableView1
    end
  end
end
