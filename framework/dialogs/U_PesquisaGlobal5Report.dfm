inherited F_PesquisaGlobal5Report: TF_PesquisaGlobal5Report
  inherited Panel1: TPanel
    inherited ComboBox2: TComboBox
      Items.Strings = (
        'Iniciado'
        'Finalizado'
        'Contendo'
        '='
        '<'
        '<='
        '>'
        '>='
        '<>')
    end
    inherited Word_Search: TEdit
      PopupMenu = PopupMenu2
    end
    object B_Localiza: TButton
      Left = 304
      Top = 32
      Width = 90
      Height = 25
      Caption = '&Localizar'
      Hint = 'Localiza um registro'
    end
  end
  inherited PopupMenu1: TPopupMenu
    inherited Pesquisar1: TMenuItem
      Caption = '&Localizar'
    end
  end
  object pnlAtivo: TPanel
    Height = 28
    Align = alTop
    Caption = ''
    object chkAtivos: TCheckBox
      Left = 8
      Top = 5
      Width = 80
      Height = 18
      Caption = 'Ativos'
      Checked = True
    end
    object chkInativos: TCheckBox
      Left = 96
      Top = 5
      Width = 80
      Height = 18
      Caption = 'Inativos'
    end
  end
  object pnlMultiplasSelecao: TPanel
    Height = 30
    Align = alBottom
    Caption = ''
    object b_SelecionarTodos: TButton
      Left = 8
      Top = 3
      Width = 120
      Height = 24
      Caption = 'Selecionar Todos'
      Hint = 'Selecionar Todos'
    end
    object b_DesmarcarTodos: TButton
      Left = 132
      Top = 3
      Width = 120
      Height = 24
      Caption = 'Desmarcar Todos'
      Hint = 'Desmarcar Todos'
    end
    object b_InverterSelecao: TButton
      Left = 256
      Top = 3
      Width = 120
      Height = 24
      Caption = 'Inverter Seleção'
      Hint = 'Inverter Seleção'
    end
  end
  object cxGrid1: TcxGrid
    Align = alClient
    object cxGrid1DBTableView1: TcxGridDBTableView
      DataController.DataSource = DataSource1
      OptionsView.GroupByBox = False
      object grdColunSelecionado: TcxGridDBColumn
        PropertiesClassName = 'TcxCheckBoxProperties'
        Properties.ValueChecked = '1'
        Properties.ValueUnchecked = '0'
        Properties.ImmediatePost = True
        Width = 30
      end
      object cxGrid1DBTableView1Column2: TcxGridDBColumn
        Options.Editing = False
      end
      object cxGrid1DBTableView1Column3: TcxGridDBColumn
        Options.Editing = False
      end
      object cxGrid1DBTableView1Column4: TcxGridDBColumn
        Options.Editing = False
      end
      object cxGrid1DBTableView1Column5: TcxGridDBColumn
        Options.Editing = False
      end
      object cxGrid1DBTableView1Column6: TcxGridDBColumn
        Options.Editing = False
      end
      object cxGrid1DBTableView1Column7: TcxGridDBColumn
        Options.Editing = False
      end
      object cxGrid1DBTableView1Column8: TcxGridDBColumn
        Options.Editing = False
      end
      object cxGrid1DBTableView1Column9: TcxGridDBColumn
        Options.Editing = False
      end
      object cxGrid1DBTableView1Column10: TcxGridDBColumn
        Options.Editing = False
      end
      object grdAtivo: TcxGridDBColumn
        Options.Editing = False
        Visible = False
      end
    end
    object cxGrid1Level1: TcxGridLevel
      GridView = cxGrid1DBTableView1
    end
  end
end
