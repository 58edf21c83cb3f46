inherited F_Nota_Entrada_Detalhe_Item_Despesa_Novo: TF_Nota_Entrada_Detalhe_Item_Despesa_Novo
  Caption = 'Distribuição Financiera de Despesa'
  Position = poScreenCenter
  Width = 980
  Height = 520
  inherited ToolBar1: TToolBar
    object btnGravar: TSpeedButton
      Left = 360
      Top = 0
      Width = 58
      Height = 26
      Caption = '&Grava'
      Flat = True
    end
    object btnLocalizar: TSpeedButton
      Left = 420
      Top = 0
      Width = 70
      Height = 26
      Caption = '&Localizar'
      Flat = True
    end
  end
  object PanelPesquisa: TPanel
    Left = 0
    Top = 37
    Width = 980
    Height = 46
    Align = alTop
    BevelOuter = bvNone
    object Label1: TLabel
      Left = 8
      Top = 2
      Caption = '&Campo'
    end
    object ComboCampo: TComboBox
      Left = 8
      Top = 18
      Width = 180
      Height = 21
      Style = csDropDownList
    end
    object Label2: TLabel
      Left = 196
      Top = 2
      Caption = '&Operador'
    end
    object ComboBox2: TComboBox
      Left = 196
      Top = 18
      Width = 110
      Height = 21
      Style = csDropDownList
      Items.Strings = (
        'Contendo'
        'Iniciado'
        'Finalizado'
        '='
        '<'
        '<='
        '>'
        '>='
        '<>')
    end
    object Label3: TLabel
      Left = 314
      Top = 2
      Caption = 'Co&nteúdo'
    end
    object edPesquisa: TEdit
      Left = 314
      Top = 18
      Width = 260
      Height = 21
    end
  end
  object PanelRodape: TPanel
    Left = 0
    Top = 480
    Width = 980
    Height = 40
    Align = alBottom
    BevelOuter = bvNone
    object Label4: TLabel
      Left = 8
      Top = 12
      Caption = 'Total Selecionado:'
    end
    object lblTotal: TLabel
      Left = 130
      Top = 12
      Width = 120
      Caption = '0'
    end
    object btnMarcarTodosImportar: TButton
      Left = 520
      Top = 8
      Width = 140
      Height = 25
      Caption = 'Selecionar Todos'
    end
    object btnDesmarcarTodosImportar: TButton
      Left = 666
      Top = 8
      Width = 140
      Height = 25
      Caption = 'Desmarcar Todos'
    end
    object btnInverterTodosImportar: TButton
      Left = 812
      Top = 8
      Width = 140
      Height = 25
      Caption = 'Inverter Seleção'
    end
  end
  object cxGrid1: TcxGrid
    Left = 0
    Top = 83
    Width = 980
    Height = 397
    Align = alClient
    object grdClientes: TcxGridDBBandedTableView
      DataController.DataSource = ds_ViagemDespesa
      OptionsView.Footer = True
      OptionsView.GroupByBox = False
    end
    object cxGrid1Level1: TcxGridLevel
      GridView = grdClientes
    end
  end
end
