inherited F_Instrucao_Titulo: TF_Instrucao_Titulo
  Caption = 'Instru'#231#245'es'
  Width = 1000
  Height = 640
  inherited ToolBar1: TToolBar
    object b_confirmar: TSpeedButton
      Left = 60
      Top = 0
      Width = 80
      Height = 26
      Caption = '&Confirmar'
      Hint = 'Grava as instru'#231#245'es da lista'
      ShowHint = True
      Flat = True
    end
  end
  object lbTituloInstrucao: TLabel
    Left = 8
    Top = 40
    Width = 60
    Height = 15
    Caption = 'Instru'#231#227'o'
  end
  object edInstrucao: TEdit
    Left = 8
    Top = 56
    Width = 60
    Height = 21
  end
  object b_instrucao: TSpeedButton
    Left = 70
    Top = 56
    Width = 23
    Height = 21
    Caption = '...'
    Flat = True
  end
  object lbInstrucao: TLabel
    Left = 98
    Top = 60
    Width = 280
    Height = 15
    Caption = '< Nenhum >'
  end
  object lbTituloEspecie: TLabel
    Left = 390
    Top = 40
    Width = 100
    Height = 15
    Caption = 'Esp'#233'cie Cobran'#231'a'
  end
  object edEspecie: TEdit
    Left = 390
    Top = 56
    Width = 60
    Height = 21
    Enabled = False
  end
  object b_especie: TSpeedButton
    Left = 452
    Top = 56
    Width = 23
    Height = 21
    Caption = '...'
    Enabled = False
    Flat = True
  end
  object lbEspecie: TLabel
    Left = 480
    Top = 60
    Width = 240
    Height = 15
    Caption = '< Nenhum >'
  end
  object pnlConta: TPanel
    Left = 8
    Top = 82
    Width = 976
    Height = 48
    Visible = False
    object lbTituloEmpresaLocal: TLabel
      Left = 4
      Top = 2
      Width = 80
      Height = 15
      Caption = 'Empresa Local'
    end
    object edEmpresaLocal: TEdit
      Left = 4
      Top = 18
      Width = 50
      Height = 21
    end
    object b_empresa_local: TSpeedButton
      Left = 56
      Top = 18
      Width = 23
      Height = 21
      Caption = '...'
      Flat = True
    end
    object lbEmpresaLocal: TLabel
      Left = 84
      Top = 22
      Width = 200
      Height = 15
    end
    object lbTituloConta: TLabel
      Left = 300
      Top = 2
      Width = 80
      Height = 15
      Caption = 'Conta Corrente'
    end
    object edConta: TEdit
      Left = 300
      Top = 18
      Width = 80
      Height = 21
    end
    object b_conta: TSpeedButton
      Left = 382
      Top = 18
      Width = 23
      Height = 21
      Caption = '...'
      Flat = True
    end
    object lbConta: TLabel
      Left = 410
      Top = 22
      Width = 180
      Height = 15
    end
    object lbBanco: TLabel
      Left = 600
      Top = 4
      Width = 360
      Height = 15
    end
    object lbAgencia: TLabel
      Left = 600
      Top = 24
      Width = 360
      Height = 15
    end
  end
  object lbTituloEmpresa: TLabel
    Left = 8
    Top = 136
    Width = 60
    Height = 15
    Caption = 'Empresa'
  end
  object cbEmpresa: TDBLookupComboBox
    Left = 8
    Top = 152
    Width = 260
    Height = 21
  end
  object ckPeriodo: TCheckBox
    Left = 280
    Top = 136
    Width = 80
    Height = 17
    Caption = 'Per'#237'odo'
  end
  object dtInicial: TcxDateEdit
    Left = 280
    Top = 154
    Width = 100
    Height = 21
    Visible = False
  end
  object dtFinal: TcxDateEdit
    Left = 384
    Top = 154
    Width = 100
    Height = 21
    Visible = False
  end
  object rgData: TRadioGroup
    Left = 490
    Top = 132
    Width = 190
    Height = 42
    Columns = 2
    Items.Strings = (
      'Vencimento'
      'Emiss'#227'o')
    ItemIndex = 0
    Visible = False
  end
  object ckPastasFechadas: TCheckBox
    Left = 690
    Top = 136
    Width = 230
    Height = 17
    Caption = 'Todos os Títulos de Pastas Fechadas'
  end
  object ckEspecie: TCheckBox
    Left = 690
    Top = 156
    Width = 70
    Height = 17
    Caption = 'Esp'#233'cie'
    Visible = False
  end
  object edEspecieTitulo: TEdit
    Left = 764
    Top = 154
    Width = 50
    Height = 21
    Enabled = False
    Visible = False
  end
  object b_especie_titulo: TSpeedButton
    Left = 816
    Top = 154
    Width = 23
    Height = 21
    Caption = '...'
    Enabled = False
    Visible = False
    Flat = True
  end
  object lbEspecieTitulo: TLabel
    Left = 842
    Top = 158
    Width = 140
    Height = 15
    Visible = False
  end
  object lbCampo: TLabel
    Left = 8
    Top = 180
    Width = 60
    Height = 15
    Caption = 'Campo'
  end
  object cbCampo: TComboBox
    Left = 8
    Top = 196
    Width = 160
    Height = 21
    Style = csDropDownList
  end
  object lbOperador: TLabel
    Left = 176
    Top = 180
    Width = 60
    Height = 15
    Caption = 'Operador'
  end
  object cbOperador: TComboBox
    Left = 176
    Top = 196
    Width = 100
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
  object lbPalavra: TLabel
    Left = 284
    Top = 180
    Width = 60
    Height = 15
    Caption = 'Palavra'
  end
  object Word_Search: TEdit
    Left = 284
    Top = 196
    Width = 200
    Height = 21
    CharCase = ecUpperCase
  end
  object rgCaixa: TRadioGroup
    Left = 490
    Top = 178
    Width = 300
    Height = 42
    Columns = 3
    Items.Strings = (
      '&Mai'#250'sculas'
      'Mi&n'#250'sculas'
      '&Id'#234'ntico')
    ItemIndex = 0
  end
  object B_Pesquisa: TButton
    Left = 796
    Top = 194
    Width = 70
    Height = 25
    Caption = '&Pesquisar'
  end
  object SpeedButton2: TButton
    Left = 870
    Top = 194
    Width = 120
    Height = 25
    Caption = 'Pesquisar e &Incluir'
  end
  object DBGrid1: TDBGrid
    PopupMenu = PopupMenu1
    Left = 8
    Top = 226
    Width = 976
    Height = 170
    DataSource = DS_Titulo
    Columns = <
      item
        FieldName = 'Codigo Empresa'
        Title.Caption = 'Empresa'
        Width = 60
      end
      item
        FieldName = 'Chave'
        Title.Caption = 'Chave'
        Width = 70
      end
      item
        FieldName = 'Especie'
        Title.Caption = 'Esp.'
        Width = 50
      end
      item
        FieldName = 'Numero'
        Title.Caption = 'N'#250'mero'
        Width = 110
      end
      item
        FieldName = 'NUMERO_TITULO_BANCO'
        Title.Caption = 'No Titulo Banco'
        Width = 110
      end
      item
        FieldName = 'Favorecido'
        Title.Caption = 'Favorecido'
        Width = 300
      end
      item
        FieldName = 'Vencimento'
        Title.Caption = 'Vencimento'
        Width = 90
      end
      item
        FieldName = 'Valor'
        Title.Caption = 'Valor'
        Width = 100
      end>
  end
  object b_selecionar: TButton
    Left = 8
    Top = 400
    Width = 120
    Height = 25
    Caption = 'Selecionar &Todos'
  end
  object b_adiciona: TButton
    Left = 400
    Top = 400
    Width = 90
    Height = 25
    Caption = '&Adiciona'
  end
  object b_remove: TButton
    Left = 496
    Top = 400
    Width = 90
    Height = 25
    Caption = '&Remove'
  end
  object DBGrid2: TDBGrid
    PopupMenu = PopupMenu2
    Left = 8
    Top = 430
    Width = 976
    Height = 150
    DataSource = DS_Instrucao
    Columns = <
      item
        FieldName = 'SEQUENCIAL_TITULO_RECEBER'
        Title.Caption = 'Chave'
        Width = 70
      end
      item
        FieldName = 'NUMERO_TITULO'
        Title.Caption = 'N'#250'mero'
        Width = 110
      end
      item
        FieldName = 'NUMERO_TITULO_BANCO'
        Title.Caption = 'No Título Banco'
        Width = 110
      end
      item
        FieldName = 'DATA_VENCIMENTO'
        Title.Caption = 'Vencimento'
        Width = 90
      end
      item
        FieldName = 'VALOR'
        Title.Caption = 'Valor'
        Width = 100
      end
      item
        FieldName = 'DESCRICAO_INSTRUCAO'
        Title.Caption = 'Instru'#231#227'o'
        Width = 200
      end
      item
        FieldName = 'COMPLEMENTO'
        Title.Caption = 'Complemento'
        Width = 100
      end
      item
        FieldName = 'OBSERVACAO'
        Title.Caption = 'Observa'#231#227'o'
        Width = 180
      end>
  end
  object lbTituloTotal: TLabel
    Left = 760
    Top = 588
    Width = 60
    Height = 15
    Caption = 'Total'
  end
  object lbTotal: TLabel
    Left = 830
    Top = 588
    Width = 150
    Height = 15
    Caption = '0.00'
  end
  object PopupMenu1: TPopupMenu
    object Adiciona1: TMenuItem
      Caption = 'Adiciona'
      ShortCut = 45
    end
  end
  object PopupMenu2: TPopupMenu
    object Remove1: TMenuItem
      Caption = 'Remove'
      ShortCut = 16430
    end
  end
end
